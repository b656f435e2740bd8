/*
 * Moves the widener's settings into the audio in two steps. BeginBuffer copies the delay and
 * filter targets from the shared controls into the streaming state, then Process hands a kernel
 * holding a copy of that state to the buffer walker. The ring length is taken only in Reset, so a
 * new rate reaches it at the next Reset.
 */
#include "widener_dsp.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "dsp/walk_buffer.h"
#include "dsp/zero_floats.h"

namespace corvane::widener {
namespace {

// Two one-pole steps per frame toward the delay target: 0.005 times the smoothing coefficient.
constexpr float kDelayStep = 0.0005f;
constexpr float kDelayKeep = 1.0f - kDelayStep;

class WidenerKernel {
  public:
    WidenerKernel(const WidenerState& state, float* ring, const WidenerControls& controls)
        : s_(state), ring_(ring), controls_(controls) {}

    float Mono(float x) const { return x; }

    void Stereo(float& left, float& right) {
        if (s_.smoother.Step()) Glide();
        const int n = s_.ringLength;
        // Written before the tap is read, so a wrapped distance below 1 finds this frame's mid,
        // not one from a full ring ago.
        ring_[s_.writePosition] = (left + right) * 0.5f;

        // The two steps close about 0.1% of the gap per frame (1 - 0.9995 squared), leaving some
        // 37% after 1000 frames.
        const float e = kDelayStep * s_.delayTarget + kDelayKeep * s_.delay;
        s_.delay = kDelayStep * s_.delayTarget + kDelayKeep * e;
        // The negated test also turns a NaN into 1.
        if (!(s_.delay >= 1.0f)) s_.delay = 1.0f;

        // A delay beyond the ring wraps round it; the distance then lies in 0 .. n, exclusive.
        const float distance = s_.delay < static_cast<float>(n)
                                   ? s_.delay
                                   : std::fmod(s_.delay, static_cast<float>(n));
        // With n = 4800, write position 10 and distance 480.25, newer is -470 + 4800 = 4330 and
        // older 4329, mixed 0.75 to 0.25. As whole is below n, adding n once is enough.
        const int whole = static_cast<int>(distance);
        const float fraction = distance - static_cast<float>(whole);
        int newer = s_.writePosition - whole;
        if (newer < 0) newer += n;
        const int older = newer == 0 ? n - 1 : newer - 1;
        const float x = ring_[newer] + fraction * (ring_[older] - ring_[newer]);

        const float w = s_.highPass.Step(x);
        left += s_.depth * w;
        right -= s_.depth * w;
        if (++s_.writePosition >= n) s_.writePosition = 0;
    }

    const WidenerState& state() const { return s_; }

  private:
    void Glide() {
        s_.highPass.Glide(s_.smoother);
        // Read at each update; a non-finite depth (from a stream) holds where it stands.
        s_.depth = s_.smoother.GlideFinite(s_.depth, controls_.depthWorking());
    }

    WidenerState s_;
    float* const ring_;
    const WidenerControls& controls_;
};

}  // namespace

int RingLength(int sampleRate) noexcept {
    const double length = std::trunc(sampleRate * 0.1);
    return static_cast<int>(
        std::clamp(length, static_cast<double>(kShortestRing), static_cast<double>(kRingCapacity)));
}

// 100 ms at 48 kHz gives 48000 x 1.0 x 0.099 = 4752 samples, inside the 4800 in use.
float DelayTarget(int sampleRate, float delayWorking) noexcept {
    const float samples = static_cast<float>(sampleRate) * delayWorking * 0.099f;
    if (!(samples >= 1.0f)) return 1.0f;
    return std::min(samples, kLongestDelay);
}

WidenerDsp::WidenerDsp() noexcept : ring_(new (std::nothrow) float[kRingCapacity]()) {
    // Must precede Reset, which snaps the filter to the design last taken.
    BeginBuffer();
    Reset();
}

void WidenerDsp::Reset() noexcept {
    state_.highPass.Reset();
    state_.ringLength = controls_.ringLength();
    dsp::ZeroFloats(ring_.get(), state_.ringLength);
    state_.writePosition = 0;
    state_.smoother.countdown = 0;
    // One load feeds both fields, so the delay starts exactly on its target.
    state_.delayTarget = state_.delay = controls_.delayTarget();
}

void WidenerDsp::BeginBuffer() noexcept {
    state_.delayTarget = controls_.delayTarget();
    state_.highPass.target = controls_.highPassTarget();
}

void WidenerDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                         double gainR) noexcept {
    if (!ring_) return;
    dsp::WalkBuffer(state_, WidenerKernel(state_, ring_.get(), controls_), data, length, layout,
                    gainL, gainR);
    // The filter is recursive, so a NaN left in its history would keep feeding back into later
    // buffers.
    state_.highPass.ClearNonFiniteHistory();
}

}  // namespace corvane::widener
