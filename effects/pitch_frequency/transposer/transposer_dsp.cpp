/*
 * Shifts pitch by moving a read tap through a ring of past input and covering each jump of that
 * tap with a crossfade. Process applies a pending grain request, picks the mono or stereo kernel
 * and walks the buffer. For each frame the kernel updates its glides when due, stores the input,
 * reads one or two taps, mixes, writes the feedback and then moves the offset. The taps and the
 * resize machine share the grain geometry, and the machine steps only when the offset wraps.
 */
#include "transposer_dsp.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "dsp/finite.h"
#include "dsp/walk_buffer.h"
#include "dsp/zero_floats.h"

namespace corvane::transposer {
namespace {

constexpr double kQuarterTurn = 1.5707963267948966;
constexpr float kFadeScale = 1023.0f;

float FiniteOrZero(float v) noexcept { return std::isfinite(v) ? v : 0.0f; }

using FadeTable = std::array<float, kFadeLength + 1>;

template <int kChannels>
class TransposerKernel {
  public:
    TransposerKernel(const TransposerState& state, float* ring, const FadeTable& fadeIn,
                     const FadeTable& fadeOut, const TransposerControls& controls)
        : s_(state), ring_(ring), fadeIn_(fadeIn), fadeOut_(fadeOut), controls_(controls) {
        // A mono ring position beyond the stereo ring's frames (the layout changed without a
        // reset) is brought into this layout's ring.
        s_.writeFrame %= kFrames;
    }

    float Mono(float x) {
        float frame[1] = {x};
        Frame(frame);
        return frame[0];
    }

    void Stereo(float& left, float& right) {
        float frame[2] = {left, right};
        Frame(frame);
        left = frame[0];
        right = frame[1];
    }

    const TransposerState& state() const { return s_; }

  private:
    // 32768 frames in mono and 16384 in stereo, which equals the longest reach back, 2 x 8192.
    static constexpr int kFrames = kRingFloats / kChannels;

    void Frame(float* x) {
        ControlStep();
        GrainGeometry& g = s_.grain;
        float* const written = ring_ + s_.writeFrame * kChannels;
        // The input goes in before the taps are read, because interpolation close to the write
        // point can touch this frame.
        for (int c = 0; c < kChannels; ++c) written[c] = FiniteOrZero(x[c]);

        const float e = std::trunc(g.offset);
        const float phi = g.offset - e;
        const int q = Wrapped(static_cast<long>(s_.writeFrame) - 2L * g.b + static_cast<long>(e));
        const bool inZone =
            e < static_cast<float>(g.x) && g.offset >= 0.0f && g.wrapLength > 0.0f && g.x > 0;
        float a = 1.0f, z = 0.0f;
        int q2 = q;
        if (inZone) {
            // In a settled grain the second tap at E = 0 stands where the main tap stood at E = L.
            // With b and X both 100, L and D are 100 too, so both places are 100 frames behind the
            // write point.
            q2 = Wrapped(static_cast<long>(q) + static_cast<long>(g.tapSpacing));
            const float pos = g.offset * g.inverseX * kFadeScale;
            // With X 100 and E 50 the position is 511.5, halfway between entries 511 and 512. The
            // clamp keeps i + 1 at 1024 or less, the last entry.
            const int i = std::clamp(static_cast<int>(pos), 0, kFadeLength - 1);
            const float t = pos - static_cast<float>(i);
            a = fadeIn_[i] + t * (fadeIn_[i + 1] - fadeIn_[i]);
            z = fadeOut_[i] + t * (fadeOut_[i + 1] - fadeOut_[i]);
        }
        const float dry = 1.0f - s_.mix;
        for (int c = 0; c < kChannels; ++c) {
            float wet = Tap(q, phi, c);
            if (inZone) wet = a * wet + z * Tap(q2, phi, c);
            const float y = s_.mix * wet + dry * x[c];
            // x[c] must still be the input here; the feedback takes the mixed output, not the wet
            // tap alone.
            written[c] = FiniteOrZero(x[c] + s_.feedback * y);
            x[c] = y;
        }
        if (++s_.writeFrame == kFrames) s_.writeFrame = 0;
        AdvanceOffset();
    }

    // The glide, every 2049 frames unless a resize is under way (its countdown still falling,
    // held at -1).
    void ControlStep() {
        const std::int32_t due = s_.countdown;
        if (s_.countdown > -1) --s_.countdown;
        // The count is tested as it stood before the decrement: 2048 down to 1 return, so the
        // glide comes on the 2049th frame.
        if (due > 0 || s_.grain.resizeBusy) return;
        const float before = s_.rate;
        s_.rate = Glide(s_.rate, controls_.rateOffsetTarget.Load());
        s_.mix = Glide(s_.mix, controls_.mixTarget.Load());
        s_.feedback = Glide(s_.feedback, controls_.feedbackTarget.Load());
        ChooseResize(s_.grain, before, s_.rate);
        s_.countdown = kSmoothPeriod;
    }

    // A non-finite target holds the value where it stands.
    static float Glide(float value, float target) {
        // Halves the distance at each update: from 0 towards 1 it goes 0.5, 0.75, 0.875.
        return 0.5f * dsp::FiniteOr(target, value) + 0.5f * value;
    }

    float Tap(int frame, float phi, int channel) const {
        const int next = frame + 1 == kFrames ? 0 : frame + 1;
        const float p = ring_[frame * kChannels + channel];
        return p + phi * (ring_[next * kChannels + channel] - p);
    }

    static int Wrapped(long frame) {
        // The remainder keeps the sign of the dividend, so in stereo -5 stays -5 and then becomes
        // 16379.
        const long r = frame % kFrames;
        return static_cast<int>(r < 0 ? r + kFrames : r);
    }

    void AdvanceOffset() {
        GrainGeometry& g = s_.grain;
        g.offset += s_.rate;
        const float length = g.wrapLength;
        if (g.offset <= length && g.offset >= 0.0f) return;
        if (!(length > 0.0f)) {
            g.offset = 0.0f;
        } else if (g.offset > length) {
            g.offset -= length;
        } else {
            g.offset += length;
        }
        // A rate beyond the wrap length (past the page's range) still lands within [0, L].
        if (!(g.offset >= 0.0f && g.offset <= length)) {
            // With a span of 10, an offset of 27 is 17 after the single wrap and 7 here; a NaN
            // fails both tests and becomes 0.
            const double wrapped = g.offset - length * std::floor(double(g.offset) / length);
            g.offset = wrapped >= 0.0 && wrapped <= length ? static_cast<float>(wrapped) : 0.0f;
        }
        // Runs after the wrap, since a resize step may move the offset to the top of a new span.
        ResizeAtWrap(g, s_.rate, controls_.grainFactor.Load(), controls_.xfadeFactor.Load());
    }

    TransposerState s_;
    float* const ring_;
    const FadeTable& fadeIn_;
    const FadeTable& fadeOut_;
    const TransposerControls& controls_;
};

template <int kChannels>
void Walk(TransposerState& state, float* ring, const FadeTable& fadeIn, const FadeTable& fadeOut,
          const TransposerControls& controls, void* data, long length, dsp::PcmLayout layout,
          double gainL, double gainR) noexcept {
    dsp::WalkBuffer(state, TransposerKernel<kChannels>(state, ring, fadeIn, fadeOut, controls),
                    data, length, layout, gainL, gainR, kFrameLoop);
}

}  // namespace

// A failed allocation leaves ring_ null instead of throwing; HasMemory reports it and Process then
// leaves the buffer untouched.
TransposerDsp::TransposerDsp() noexcept : ring_(new (std::nothrow) float[kRingFloats]) {
    for (int i = 0; i < kFadeLength; ++i) {
        const double angle = i * kQuarterTurn / kFadeLength;
        const double sine = std::sin(angle);
        const double cosine = std::cos(angle);
        fadeIn_[i] = static_cast<float>(sine * sine);
        fadeOut_[i] = static_cast<float>(cosine * cosine);
    }
    fadeIn_[kFadeLength] = 1.0f;
    fadeOut_[kFadeLength] = 0.0f;
    // Starts the glided values on their targets; Reset does not set mix or feedback.
    state_.rate = controls_.rateOffsetTarget.Load();
    state_.feedback = controls_.feedbackTarget.Load();
    state_.mix = controls_.mixTarget.Load();
    Reset();
}

void TransposerDsp::Reset() noexcept {
    state_.rate = dsp::FiniteOr(controls_.rateOffsetTarget.Load(), state_.rate);
    // A half-done resize is dropped here, or its busy flag would hold the glides until another
    // wrap.
    state_.grain.resizeState = 0;
    state_.grain.resizeBusy = false;
    UpdateGrain(state_.grain, state_.rate, controls_.grainFactor.Load(),
                controls_.xfadeFactor.Load());
    dsp::ZeroFloats(ring_.get(), ring_ ? kRingFloats : 0);
    state_.writeFrame = 0;
    state_.grain.offset = 0;
}

void TransposerDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                            double gainR) noexcept {
    if (!ring_) return;
    // A Grain or XFade change made while the previous buffer ran is applied whole, here.
    if (controls_.grainRequest.exchange(false, std::memory_order_relaxed)) {
        // E stays where it is; if it now lies past the new L, the next AdvanceOffset wraps it.
        UpdateGrain(state_.grain, state_.rate, controls_.grainFactor.Load(),
                    controls_.xfadeFactor.Load());
    }
    if (layout.channels == 1) {
        Walk<1>(state_, ring_.get(), fadeIn_, fadeOut_, controls_, data, length, layout, gainL,
                gainR);
    } else {
        Walk<2>(state_, ring_.get(), fadeIn_, fadeOut_, controls_, data, length, layout, gainL,
                gainR);
    }
}

}  // namespace corvane::transposer
