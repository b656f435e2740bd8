// The processing shared by the biquad filter plug-ins (high-pass, low-pass, band-pass, band
// reject): working cut-off, Q and period on the setter side, glide targets and period handed to
// the streaming thread as shared words, and one GlidingBiquad per buffer.
//
// Use from the filter: construct (working values from the defaults, targets at 44100 Hz); the
// setters call SetFrequency / SetQFactor / SetSmoothing with the stored rate under the filter
// lock; StartStreaming and a discontinuity call ResetState; Transform calls Process per buffer.
#pragma once

#include <cstdint>

#include "dsp/biquad_targets.h"
#include "dsp/filter_response.h"
#include "dsp/gliding_biquad.h"
#include "dsp/pcm_frame_loop.h"
#include "dsp/shared_word.h"

namespace corvane::dsp {

struct BiquadWorkingValues {
    float frequency;
    float qFactor;
    float smoothing;
};

// What tells one biquad plug-in from another.
struct BiquadEffectTraits {
    FilterResponse response;
    BiquadWorkingValues defaults;
    // Whether SetSmoothing recomputes the targets too (it does not in the low-pass).
    bool smoothingRetargets;
};

template <BiquadEffectTraits kTraits>
class BiquadEffectDsp {
  public:
    static constexpr BiquadEffectTraits kEffectTraits = kTraits;
    static constexpr int kConstructionRate = 44100;
    // The family's 16-bit write-back forms y x 32767.5 in double, like the rest of its arithmetic.
    static constexpr FrameLoopSettings kFrameLoopSettings{.writeBack = Arithmetic::kDouble};

    BiquadEffectDsp() noexcept
        : workingCutoff_(kTraits.defaults.frequency), workingQ_(kTraits.defaults.qFactor) {
        controls_.period.Store(SmoothingPeriod(kTraits.defaults.smoothing));
        Retarget(kConstructionRate);
        const BiquadTargetValues t = targets();
        state_.coefficients = FilterCoefficients(kTraits.response, t.alpha, t.cosine);
        BiquadReset(state_, t);
    }

    void SetFrequency(float hz, int sampleRate) noexcept {
        workingCutoff_ = hz;
        Retarget(sampleRate);
    }

    void SetQFactor(float q, int sampleRate) noexcept {
        workingQ_ = q;
        Retarget(sampleRate);
    }

    // The running countdown goes on; the new period counts from the next glide update.
    void SetSmoothing(float frames, int sampleRate) noexcept {
        controls_.period.Store(SmoothingPeriod(frames));
        if (kTraits.smoothingRetargets) Retarget(sampleRate);
    }

    BiquadTargetValues targets() const noexcept { return controls_.targets(); }
    std::int32_t period() const noexcept { return controls_.period.Load(); }
    const GlidingBiquadState& state() const noexcept { return state_; }

    void ResetState() noexcept { BiquadReset(state_, targets()); }

    void Process(void* data, long length, PcmLayout layout, double gainL, double gainR) noexcept {
        GlidingBiquad<kTraits.response> kernel(state_, controls_);
        PcmFrameLoop(data, length, layout, gainL, gainR, kernel, kFrameLoopSettings);
        state_ = kernel.state();
        ClearNonFiniteHistory(state_);
    }

  private:
    void Retarget(int sampleRate) noexcept {
        const BiquadTargetValues t = BiquadTargets(workingCutoff_, workingQ_, sampleRate);
        controls_.targetAlpha.Store(t.alpha);
        controls_.targetCosine.Store(t.cosine);
    }

    // Setter side only, under the filter lock.
    float workingCutoff_;
    float workingQ_;
    BiquadControls controls_;
    GlidingBiquadState state_;
};

}  // namespace corvane::dsp
