/*
 * Checks a unit phasor, kept as a cosine and sine pair, that is turned by a precomputed step.
 * Turning lets rounding errors build up in its length, and Renormalise scales the pair back to
 * length 1.
 */
#include "dsp/rotating_phasor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace corvane::dsp {
namespace {

TEST(RotatingPhasor, TurnsByItsStepAndRenormalisesInDouble) {
    RotatingPhasor phasor;
    const double d = 2.0 * std::numbers::pi * 1000.0 / 44100.0;
    const PhasorStep step = PhasorStepFor(d);
    for (int i = 0; i < 441; ++i) phasor.Turn(step);
    // 441 steps of 1000 Hz at 44.1 kHz: ten whole turns.
    EXPECT_NEAR(phasor.c, 1.0f, 1e-3f);
    EXPECT_NEAR(phasor.s, 0.0f, 1e-3f);

    phasor.c = 3.0f;
    phasor.s = 4.0f;
    phasor.Renormalise();
    EXPECT_FLOAT_EQ(phasor.c, 0.6f);
    EXPECT_FLOAT_EQ(phasor.s, 0.8f);
}

TEST(RotatingPhasor, ALostLengthRestartsAndANonFiniteStepStandsStill) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A length of zero, NaN or infinity cannot be divided out, so the phasor restarts at angle 0.
    for (const float c : {0.0f, nan, std::numeric_limits<float>::infinity()}) {
        RotatingPhasor phasor{c, 0.0f};
        phasor.Renormalise();
        EXPECT_EQ(phasor.c, 1.0f) << c;
        EXPECT_EQ(phasor.s, 0.0f) << c;
    }
    const PhasorStep still = PhasorStepFor(std::numeric_limits<double>::infinity());
    // With versine and sine both 0 the step is a turn by angle 0, so the phasor keeps its value
    // instead of filling with NaN.
    EXPECT_EQ(still.versine, 0.0f);
    EXPECT_EQ(still.sine, 0.0f);
}

}  // namespace
}  // namespace corvane::dsp
