// The harmonic processors' crossover design written out, for the frequency as given:
// pi / fs as a float, t = tan(fc x pi / fs) in double, a1 = (t - 1) / (t + 1),
// k1 = (2t^2 - 2) / (2(t^2 + 1)), k2 = (t^2 - t + 1) / (t^2 + t + 1), each stored as a float.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "dsp/allpass_crossover.h"

namespace corvane::test {

inline dsp::CrossoverCoefficients WrittenCrossover(float hz, int rate) {
    const float piOverRate = static_cast<float>(1.0 / rate * std::numbers::pi);
    const double t = std::tan(static_cast<double>(hz) * piOverRate);
    const double t2 = t * t;
    return {static_cast<float>((t - 1.0) / (t + 1.0)),
            static_cast<float>((2.0 * t2 - 2.0) / (2.0 * (t2 + 1.0))),
            static_cast<float>((t2 - t + 1.0) / (t2 + t + 1.0))};
}

inline void ExpectSameCrossover(const dsp::CrossoverCoefficients& a,
                                const dsp::CrossoverCoefficients& b) {
    EXPECT_EQ(a.a1, b.a1);
    EXPECT_EQ(a.k1, b.k1);
    EXPECT_EQ(a.k2, b.k2);
}

}  // namespace corvane::test
