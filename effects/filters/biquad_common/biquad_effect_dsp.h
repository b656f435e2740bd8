// The processing shared by the biquad filter plug-ins (high-pass, low-pass, band-pass, band
// reject): working cut-off, Q and period on the setter side, glide targets and period handed to
// the streaming thread as shared words, and one GlidingBiquad per buffer.
//
// The processing lifecycle every effect follows (see EffectFilter): constructed with the working
// values of the default block and targets at the construction rate; the setters call controls()
// under the filter lock, Prepare gives the effective rate, Reset runs at StartStreaming and every
// discontinuity, Process walks each buffer.
#pragma once

#include <array>
#include <cstdint>

#include "dsp/biquad_targets.h"
#include "dsp/construction_rate.h"
#include "dsp/filter_response.h"
#include "dsp/gliding_biquad.h"
#include "dsp/pcm_frame_loop.h"
#include "dsp/walk_buffer.h"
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

// The setters' side, under the filter lock: the working cut-off and Q and the current rate, from
// which the glide targets are designed; the targets and the period are the shared words the
// streaming thread reads.
template <BiquadEffectTraits kTraits>
class BiquadEffectControls {
  public:
    BiquadEffectControls() noexcept
        : workingCutoff_(kTraits.defaults.frequency), workingQ_(kTraits.defaults.qFactor) {
        shared_.period.Store(SmoothingPeriod(kTraits.defaults.smoothing));
        Retarget();
    }

    void SetFrequency(float hz) noexcept {
        workingCutoff_ = hz;
        Retarget();
    }
    void SetQFactor(float q) noexcept {
        workingQ_ = q;
        Retarget();
    }
    // The running countdown goes on; the new period counts from the next glide update.
    void SetSmoothing(float frames) noexcept {
        shared_.period.Store(SmoothingPeriod(frames));
        if (kTraits.smoothingRetargets) Retarget();
    }
    void Prepare(int sampleRate) noexcept {
        rate_ = sampleRate;
        Retarget();
    }

    const BiquadControls& shared() const noexcept { return shared_; }

  private:
    void Retarget() noexcept {
        const BiquadTargetValues t = BiquadTargets(workingCutoff_, workingQ_, rate_);
        shared_.targetAlpha.Store(t.alpha);
        shared_.targetCosine.Store(t.cosine);
    }

    float workingCutoff_;
    float workingQ_;
    int rate_ = kConstructionRate;
    BiquadControls shared_;
};

template <BiquadEffectTraits kTraits>
class BiquadEffectDsp {
  public:
    using Controls = BiquadEffectControls<kTraits>;
    static constexpr BiquadEffectTraits kEffectTraits = kTraits;
    // The family's 16-bit write-back forms y x 32767.5 in double, like the rest of its arithmetic.
    static constexpr FrameLoopSettings kFrameLoopSettings{.writeBack = Arithmetic::kDouble};
    // The value setters of the rows, in row order.
    static constexpr std::array kRowSetters = {&Controls::SetFrequency, &Controls::SetQFactor,
                                               &Controls::SetSmoothing};

    BiquadEffectDsp() noexcept {
        const BiquadTargetValues t = targets();
        state_.coefficients = FilterCoefficients(kTraits.response, t.alpha, t.cosine);
        BiquadReset(state_, t);
    }

    Controls& controls() noexcept { return controls_; }
    BiquadTargetValues targets() const noexcept { return controls_.shared().targets(); }
    std::int32_t period() const noexcept { return controls_.shared().period.Load(); }
    const GlidingBiquadState& state() const noexcept { return state_; }

    void Prepare(int sampleRate) noexcept { controls_.Prepare(sampleRate); }
    void Reset() noexcept { BiquadReset(state_, targets()); }

    void Process(void* data, long length, PcmLayout layout, double gainL, double gainR) noexcept {
        WalkBuffer(state_, GlidingBiquad<kTraits.response>(state_, controls_.shared()), data,
                   length, layout, gainL, gainR, kFrameLoopSettings);
        ClearNonFiniteHistory(state_);
    }

  private:
    Controls controls_;
    GlidingBiquadState state_;
};

}  // namespace corvane::dsp
