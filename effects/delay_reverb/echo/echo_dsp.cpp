#include "echo_dsp.h"

#include <algorithm>

#include "dsp/crossfade_mix_kernel.h"

namespace corvane::echo {
namespace {

constexpr int kConstructionRate = 44100;
// 400 ms at 44.1 kHz.
constexpr float kConstructionDelay = 17640.0f;

// 4 x rate floats, within what the ring can hold (the ring holds it to its own bounds too).
long RingFloats(int sampleRate) noexcept {
    return static_cast<long>(
        std::clamp(4LL * sampleRate, 0LL, static_cast<long long>(kRingCapacity)));
}

// What the ring stores: within [-1, 1], NaN as 0, so that one bad sample cannot stay in the loop.
float Bounded(float s) noexcept {
    if (s > 1.0f) return 1.0f;
    if (s < -1.0f) return -1.0f;
    return s == s ? s : 0.0f;
}

}  // namespace

void EchoControls::SetDelay(float ms) noexcept {
    delayWorking.Store(ms * 0.0005f);
    ring_.Ask(ms * static_cast<float>(sampleRate.Load()) * 0.001f);
}

EchoDsp::EchoDsp() noexcept
    : ring_(kRingCapacity, RingFloats(kConstructionRate), kConstructionDelay) {}

void EchoDsp::Reset() noexcept {
    const int rate = controls_.sampleRate.Load();
    ring_.Reset(RingFloats(rate), 2.0f * static_cast<float>(rate) * controls_.delayWorking.Load());
}

void EchoDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                      double gainR) noexcept {
    if (!ring_.HasMemory()) return;
    const EchoControls& c = controls_;
    dsp::CrossfadeMixKernel kernel(ring_, layout.channels, c.mixWorking, [&c](float x, float t) {
        return Bounded(x + c.feedbackWorking.Load() * t);
    });
    dsp::PcmFrameLoop(data, length, layout, gainL, gainR, kernel);
}

}  // namespace corvane::echo
