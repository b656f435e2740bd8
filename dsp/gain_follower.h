// The one-pole smoothing of a waveshaper's table gain g, whose output multiplies the sample:
// the symmetric form steps state := a g + (1 - a) state, the rise/fall form uses the rising
// coefficient while g is above the state and the falling one otherwise.
#pragma once

#include <cmath>
#include <numbers>

namespace corvane::dsp {

// 1 - exp(-2 pi corner / rate), the coefficient of a one-pole corner at that rate, computed in
// double and held within [0, 1] (NaN as 0, which holds the state where it stands).
inline double OnePoleCoefficient(double cornerHz, double rate) noexcept {
    const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * cornerHz / rate);
    if (a > 1.0) return 1.0;
    if (!(a >= 0.0)) return 0.0;
    return a;
}

struct FollowerCoefficients {
    float coef = 1.0f;
    float keep = 0.0f;
};

inline float FollowSymmetric(float& state, float g, const FollowerCoefficients& c) noexcept {
    state = c.coef * g + c.keep * state;
    return state;
}

inline float FollowRiseFall(float& state, float g, const FollowerCoefficients& rise,
                            const FollowerCoefficients& fall) noexcept {
    const FollowerCoefficients& c = g > state ? rise : fall;
    state = c.coef * g + c.keep * state;
    return state;
}

}  // namespace corvane::dsp
