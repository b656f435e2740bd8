/*
 * Delays each buffer through the crossfading ring and mixes it with the input, counting time at
 * one fixed rate. SetDelay both asks the ring to move and keeps the delay for Reset, which starts
 * the cleared ring there.
 */
#include "monotap_dsp.h"

#include "dsp/crossfade_mix_kernel.h"

namespace corvane::monotap {
namespace {

// 500 ms.
constexpr float kConstructionDelay = 22050.0f;

}  // namespace

void MonotapControls::SetDelay(float ms) noexcept {
    // The 0.00025 pairs with the factor 4 in Reset: 500 ms is kept as 0.125, and 4 x 44100 x 0.125
    // gives 22050 frames, the same as the request below. Change one and the other must follow.
    delayWorking.Store(ms * 0.00025f);
    ring_.Ask(ms * static_cast<float>(kFixedRate) * 0.001f);
}

MonotapDsp::MonotapDsp() noexcept : ring_(kRingFloats, kRingFloats, kConstructionDelay) {}

void MonotapDsp::Reset() noexcept {
    ring_.Reset(kRingFloats, 4.0f * static_cast<float>(kFixedRate) * controls_.delayWorking.Load());
}

void MonotapDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                         double gainR) noexcept {
    // Without ring memory the buffer is left untouched.
    if (!ring_.HasMemory()) return;
    constexpr int kStereo = 2;
    dsp::CrossfadeMixKernel kernel(ring_, kStereo, controls_.mixWorking,
                                   [](float x, float) { return x; });
    dsp::PcmFrameLoop(data, length, dsp::PcmLayout{kStereo, layout.bytesPerSample}, gainL, gainR,
                      kernel);
}

}  // namespace corvane::monotap
