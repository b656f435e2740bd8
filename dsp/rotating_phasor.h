// A quadrature carrier (c, s) = (cos phi, sin phi) turned by a step D each frame without a sine
// per frame: c' = c - (c m + s n), s' = s - (s m - c n) with m = 2 sin^2(D / 2) and n = sin D,
// the form that stays accurate for small D. Float rounding makes each turn scale the phasor by
// slightly other than 1, so whoever turns it renormalises it now and then (in double); a phasor
// that lost its length (non-finite or 0) restarts at (1, 0).
#pragma once

#include <cmath>

namespace corvane::dsp {

struct PhasorStep {
    float versine = 0;
    float sine = 0;
};

// m and n for a step of D radians (D rounded to a float first); a non-finite step stands still.
inline PhasorStep PhasorStepFor(double radians) noexcept {
    const auto d = static_cast<float>(radians);
    if (!std::isfinite(d)) return {};
    const double half = std::sin(d / 2.0);
    return {static_cast<float>(2.0 * half * half), static_cast<float>(std::sin(d))};
}

struct RotatingPhasor {
    float c = 1.0f;
    float s = 0.0f;

    void Turn(PhasorStep step) noexcept {
        const float cn = c - (c * step.versine + s * step.sine);
        const float sn = s - (s * step.versine - c * step.sine);
        c = cn;
        s = sn;
    }

    void Renormalise() noexcept {
        const double length = std::sqrt(double(c) * c + double(s) * s);
        if (!(length > 0.0) || !std::isfinite(length)) {
            c = 1.0f;
            s = 0.0f;
            return;
        }
        c = static_cast<float>(c / length);
        s = static_cast<float>(s / length);
    }
};

}  // namespace corvane::dsp
