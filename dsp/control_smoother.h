// The fixed-interval one-pole glide of working values toward their targets.
// Form A updates on the first step after a reset and then every period + 1 steps; form B first on
// the second step and then every period + 2 steps. An update moves each value v toward its target
// t as v := k x t + complement x v; the caller rebuilds whatever it derives from the values.
// The step's arithmetic is float, or double rounded to a float once (Arithmetic::kDouble),
// in which a target maps to itself: the float constants 0.01 and 0.99 sum to 1 + 9e-9, less than
// half a float step of any value, so a value at its target stays there bit for bit.
#pragma once

#include <cmath>
#include <cstdint>

#include "dsp/arithmetic.h"

namespace corvane::dsp {

enum class SmootherForm { kA, kB };

template <SmootherForm kForm, Arithmetic kArithmetic = Arithmetic::kFloat>
struct ControlSmoother {
    std::int32_t countdown = 0;
    std::int32_t period = 44;
    float k = 0.1f;
    // Stored as its own constant, not computed from k.
    float complement = 0.9f;

    // One frame: true when this frame runs an update (the countdown is then reloaded).
    bool Step() noexcept {
        const bool waiting = kForm == SmootherForm::kA ? countdown > 0 : countdown >= 0;
        if (waiting) {
            --countdown;
            return false;
        }
        countdown = period;
        return true;
    }

    float Glide(float value, float target) const noexcept {
        if constexpr (kArithmetic == Arithmetic::kDouble) {
            return static_cast<float>(double(k) * target + double(complement) * value);
        } else {
            return k * target + complement * value;
        }
    }

    // The glide toward a target the setters store as given (a stream may bring NaN or an
    // infinity): a non-finite target holds the value where it stands.
    float GlideFinite(float value, float target) const noexcept {
        return std::isfinite(target) ? Glide(value, target) : value;
    }
};

}  // namespace corvane::dsp
