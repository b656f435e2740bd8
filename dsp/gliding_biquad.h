// One second-order section per channel whose coefficients glide toward their targets: every
// period + 1 frames (the first frame after a reset included) the smoothed alpha and cosine move
// 1 % of the way (v := 0.01 t + 0.99 v) and the coefficients are rebuilt from them. Direct form I:
// y = (b0 x + b2 x2 + b1 x1 - a1 y1 - a2 y2) / a0. Every expression (the glide step, the
// coefficients, the filter, the 16-bit write-back) runs in double and is rounded to a float only
// where it is stored, so a glide at its target stays there exactly.
//
// Coefficients whose numerator equals their denominator pass the input on unchanged (the kernel
// reports it, so the frame loop leaves a sample at unit level as it came), and a zero numerator
// gives silence: both are what a cut-off of 0 Hz designs, where the recursion itself would have a
// double pole on z = 1. A glide toward 0 Hz keeps its steps; should one of them give unstable
// poles (alpha rounding away while the cosine is still below 1), the glide ends at its targets.
#pragma once

#include <cstdint>

#include "dsp/biquad_targets.h"
#include "dsp/control_smoother.h"
#include "dsp/filter_response.h"
#include "dsp/shared_word.h"

namespace corvane::dsp {

// Written by the setters; the streaming thread reads each word whole at every glide update.
struct BiquadControls {
    SharedFloat targetAlpha;
    SharedFloat targetCosine;
    SharedInt period;

    BiquadTargetValues targets() const noexcept {
        return {targetAlpha.Load(), targetCosine.Load()};
    }
};

struct BiquadHistory {
    float y1 = 0, y2 = 0, x1 = 0, x2 = 0;
};

// Owned by the streaming thread (and the reset before streaming starts).
struct GlidingBiquadState {
    BiquadCoefficients coefficients{};
    BiquadHistory left, right;
    BiquadTargetValues smoothed{};
    ControlSmoother<SmootherForm::kA, Arithmetic::kDouble> smoother{0, 44, 0.01f, 0.99f};
};

// The glide snaps to the targets and the histories clear; the first frame then rebuilds the
// coefficients from the targets.
void BiquadReset(GlidingBiquadState& state, BiquadTargetValues targets) noexcept;

// Clears both histories when a non-finite float input has reached them.
void ClearNonFiniteHistory(GlidingBiquadState& state) noexcept;

// The per-buffer kernel of the frame loop, working on a local copy of the state.
template <FilterResponse kResponse>
class GlidingBiquad {
  public:
    GlidingBiquad(const GlidingBiquadState& state, const BiquadControls& controls) noexcept
        : s_(state), controls_(controls), form_(FormOf(s_.coefficients)) {}

    float Mono(float x) noexcept {
        Glide();
        return Filter(x, s_.left);
    }

    void Stereo(float& left, float& right) noexcept {
        Glide();
        left = Filter(left, s_.left);
        right = Filter(right, s_.right);
    }

    // Whether the frame just run gave its input back unchanged.
    bool PassedInput() const noexcept { return form_ == BiquadForm::kIdentity; }

    const GlidingBiquadState& state() const noexcept { return s_; }

  private:
    // A setter's new targets or period take effect at the next update, mid-buffer too.
    void Glide() noexcept {
        if (s_.smoother.countdown <= 0) s_.smoother.period = controls_.period.Load();
        if (!s_.smoother.Step()) return;
        const BiquadTargetValues targets = controls_.targets();
        s_.smoothed.alpha = s_.smoother.Glide(s_.smoothed.alpha, targets.alpha);
        s_.smoothed.cosine = s_.smoother.Glide(s_.smoothed.cosine, targets.cosine);
        s_.coefficients = FilterCoefficients(kResponse, s_.smoothed.alpha, s_.smoothed.cosine);
        if (!IsRunnable(s_.coefficients)) {
            s_.smoothed = targets;
            s_.coefficients = FilterCoefficients(kResponse, targets.alpha, targets.cosine);
        }
        form_ = FormOf(s_.coefficients);
    }

    float Filter(float x, BiquadHistory& h) const noexcept {
        const BiquadCoefficients& c = s_.coefficients;
        float y = x;
        if (form_ == BiquadForm::kSilent) {
            y = 0.0f;
        } else if (form_ == BiquadForm::kRecursive) {
            const double sum = double(c.b0) * x + double(c.b2) * h.x2 + double(c.b1) * h.x1 -
                               double(c.a1) * h.y1 - double(c.a2) * h.y2;
            y = static_cast<float>(sum / c.a0);
        }
        h.x2 = h.x1;
        h.x1 = x;
        h.y2 = h.y1;
        h.y1 = y;
        return y;
    }

    GlidingBiquadState s_;
    const BiquadControls& controls_;
    BiquadForm form_;
};

}  // namespace corvane::dsp
