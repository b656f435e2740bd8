// One channel of the Butterworth high-pass from ButterworthCutBelow whose design glides toward
// its target: the smoothed alpha, beta and gamma move on each smoother update and the
// coefficients (a0 = alpha, a1 = -2 alpha, a2 = alpha, b1 = gamma, b2 = -beta) are rebuilt from
// them. Each step is y = g (a0 x + b2 y2 + b1 y1 + a2 x2 + a1 x1), in float, in that order.
#pragma once

#include <cmath>

#include "dsp/butterworth_cut_below.h"
#include "dsp/control_smoother.h"
#include "dsp/finite.h"
#include "dsp/shared_word.h"

namespace corvane::dsp {

// A design as the setters' side derives it and the streaming thread takes it, each word whole.
struct SharedButterworthDesign {
    SharedFloat alpha, beta, gamma;

    void Store(const ButterworthDesign& d) noexcept {
        alpha.Store(d.alpha);
        beta.Store(d.beta);
        gamma.Store(d.gamma);
    }
    ButterworthDesign Load() const noexcept { return {alpha.Load(), beta.Load(), gamma.Load()}; }
};

// Owned by the streaming thread, as part of the effect's state.
struct ButterworthHighPass {
    static constexpr float kSettledBelow = 1e-30f;

    ButterworthDesign target{};
    ButterworthDesign smoothed{};
    float a0 = 0, a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    float gainFactor = 2.0f;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    // The smoothed design and the coefficients snap to the target and the history clears.
    void Reset() noexcept {
        gainFactor = 2.0f;
        Rebuild(target);
        smoothed = target;
        ClearHistory();
    }

    // One smoother update of the design, then the coefficients from it.
    template <SmootherForm kForm>
    void Glide(const ControlSmoother<kForm>& smoother) noexcept {
        smoothed.alpha = smoother.Glide(smoothed.alpha, target.alpha);
        smoothed.beta = smoother.Glide(smoothed.beta, target.beta);
        smoothed.gamma = smoother.Glide(smoothed.gamma, target.gamma);
        Rebuild(smoothed);
    }

    float Step(float x) noexcept {
        const float y = gainFactor * (a0 * x + b2 * y2 + b1 * y1 + a2 * x2 + a1 * x1);
        y2 = y1;
        y1 = y;
        x2 = x1;
        x1 = x;
        return y;
    }

    // After a buffer: a non-finite value that reached the history is cleared, not kept ringing.
    void ClearNonFiniteHistory() noexcept {
        if (!AllFinite({x1, x2, y1, y2})) ClearHistory();
    }

    // The same, and values that have decayed below 1e-30 become 0: for a filter whose input
    // carries no offset against denormals (a side signal, left - right), whose decaying tail
    // would otherwise sink into subnormal numbers, which most processors handle many times
    // slower.
    void SettleHistory() noexcept {
        ClearNonFiniteHistory();
        for (float* v : {&x1, &x2, &y1, &y2}) {
            if (std::fabs(*v) < kSettledBelow) *v = 0.0f;
        }
    }

  private:
    void Rebuild(const ButterworthDesign& d) noexcept {
        a0 = d.alpha;
        a1 = -2.0f * d.alpha;
        a2 = d.alpha;
        b1 = d.gamma;
        b2 = -d.beta;
    }

    void ClearHistory() noexcept { x1 = x2 = y1 = y2 = 0.0f; }
};

}  // namespace corvane::dsp
