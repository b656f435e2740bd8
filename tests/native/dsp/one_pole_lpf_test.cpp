/*
 * Checks a one-pole low-pass in two parts: the conversion of a corner frequency to a coefficient
 * between 0 and 1, and the step that moves the stored output by that fraction of its distance to
 * the input.
 */
#include <gtest/gtest.h>

#include <limits>

#include "dsp/one_pole_lpf.h"

namespace corvane::dsp {
namespace {

constexpr double kTwoPi = 3.14159 * 2.0;

TEST(OnePoleLpf, CoefficientHeldWithinZeroAndOne) {
    struct Row {
        double cornerHz;
        float coefficient;
    };
    const Row rows[] = {
        {0.0, 0.0f},
        {5000.0, 0.50952387f},
        {1e9, 1.0f},
        {-100.0, 0.0f},
        {std::numeric_limits<double>::quiet_NaN(), 0.0f},
        {std::numeric_limits<double>::infinity(), 1.0f},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(OnePoleLpfCoefficient(row.cornerHz, 44100.0, kTwoPi), row.coefficient)
            << row.cornerHz;
    }
}

TEST(OnePoleLpf, StepsTowardItsInput) {
    OnePoleLpf lpf;
    EXPECT_EQ(lpf.Step(1.0f, 0.0f), 0.0f);
    EXPECT_EQ(lpf.Step(1.0f, 0.25f), 0.25f);
    // 0.25 + 0.25 * (1 - 0.25) = 0.4375, exact in binary.
    EXPECT_EQ(lpf.Step(1.0f, 0.25f), 0.4375f);
    EXPECT_EQ(lpf.Step(-3.0f, 1.0f), -3.0f);
}

}  // namespace
}  // namespace corvane::dsp
