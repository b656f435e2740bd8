/*
 * Checks the weight that a one-pole smoother needs to go from 10 % to 90 % of a step in a given
 * time: by number, at the edges of its input, and by running OnePoleStep with it. The second
 * argument is the number of steps per second, so the same function serves per-sample and per-block
 * updates.
 */
#include "dsp/block_time_coef.h"

#include <gtest/gtest.h>

#include <limits>

namespace corvane::dsp {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(BlockTimeCoef, WorkedValues) {
    // BlockRate gives 86 whole blocks per second, so 10 ms is 0.86 steps and 1 - exp(-2.2 / 0.86)
    // = 0.92255.
    EXPECT_NEAR(BlockTimeCoef(10.0, BlockRate(44100)), 0.922551303, 1e-9);
    EXPECT_NEAR(BlockTimeCoef(10.0, 44100.0), 0.0049762394, 1e-10);
    EXPECT_NEAR(BlockTimeCoef(20.0, 44100.0), 0.0024912228, 1e-10);
    EXPECT_EQ(BlockRate(44100), 86);
    EXPECT_EQ(BlockRate(96000), 187);
}

TEST(BlockTimeCoef, EdgesStayBetweenZeroAndOne) {
    struct Case {
        double timeMs, rate, expected;
    };
    const Case cases[] = {
        {0.0, 86.0, 1.0},      {-5.0, 86.0, 1.0},   {kNaN, 86.0, 1.0}, {-kInf, 86.0, 1.0},
        {10.0, 0.0, 1.0},      {10.0, -3.0, 1.0},   {10.0, kNaN, 1.0}, {kInf, 86.0, 0.0},
        {1e300, 44100.0, 0.0}, {1e-300, 86.0, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(BlockTimeCoef(c.timeMs, c.rate), c.expected)
            << "t " << c.timeMs << " R " << c.rate;
    }
    // A rate below one block of 512 frames gives 0, which the table above maps to a coefficient of
    // 1.
    EXPECT_EQ(BlockRate(511), 0);
}

TEST(BlockTimeCoef, OnePoleStepReachesNinetyPercentInTheGivenTime) {
    // 100 ms at 1000 steps per second: 10 % to 90 % in about 100 steps.
    const double c = BlockTimeCoef(100.0, 1000.0);
    double v = 0.0;
    int steps = 0, at10 = 0;
    while (v < 0.9) {
        v = OnePoleStep(v, 1.0, c);
        ++steps;
        if (at10 == 0 && v >= 0.1) at10 = steps;
    }
    // Here c = 1 - exp(-0.022), so v passes 0.1 at step 5 and 0.9 at step 105.
    EXPECT_NEAR(steps - at10, 100, 2);
}

}  // namespace
}  // namespace corvane::dsp
