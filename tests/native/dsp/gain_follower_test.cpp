/*
 * Checks the parts of a gain follower, which are the coefficient for a corner frequency and the
 * one-pole update with separate rise and fall weights, and then a cubic soft clipper.
 */
#include "dsp/gain_follower.h"

#include <gtest/gtest.h>

#include <limits>

#include "dsp/cubic_soft_clip.h"

namespace corvane::dsp {
namespace {

TEST(GainFollower, OnePoleCoefficientAtTheOversampledRates) {
    // Corner 20000 x 0.2^2 = 800 Hz at 1x, 2x and 4x of 44.1 kHz.
    EXPECT_NEAR(OnePoleCoefficient(800.0, 44100.0), 0.10772, 5e-6);
    EXPECT_NEAR(OnePoleCoefficient(800.0, 88200.0), 0.05540, 5e-6);
    EXPECT_NEAR(OnePoleCoefficient(800.0, 176400.0), 0.02809, 5e-6);
    // Results are held to 0 .. 1, and NaN gives 0.
    EXPECT_EQ(OnePoleCoefficient(-1e9, 44100.0), 0.0);
    EXPECT_EQ(OnePoleCoefficient(1e9, 44100.0), 1.0);
    EXPECT_EQ(OnePoleCoefficient(std::numeric_limits<double>::quiet_NaN(), 44100.0), 0.0);
}

TEST(GainFollower, RiseFallPicksTheCoefficientByDirection) {
    const FollowerCoefficients rise{0.25f, 0.75f};
    const FollowerCoefficients fall{0.5f, 0.5f};
    float state = 1.0f;
    EXPECT_EQ(FollowRiseFall(state, 3.0f, rise, fall), 1.5f);
    // The state is updated in place: the call above left 1.5, so the fall gives 0.5 * 0.5 + 0.5 *
    // 1.5 = 1.0.
    EXPECT_EQ(FollowRiseFall(state, 0.5f, rise, fall), 1.0f);
    EXPECT_EQ(FollowRiseFall(state, 1.0f, rise, fall), 1.0f);
    EXPECT_EQ(FollowSymmetric(state, 3.0f, rise), 1.5f);
}

TEST(CubicSoftClip, WorkedValues) {
    EXPECT_FLOAT_EQ(CubicSoftClip(1.0f), 0.872592f);
    // The cubic is near 1 at 1.443 and then turns back, so an input of 3 comes out with the
    // opposite sign.
    EXPECT_EQ(CubicSoftClip(3.0f), -1.0f);
    EXPECT_EQ(CubicSoftClip(-3.0f), 1.0f);
    EXPECT_EQ(CubicSoftClip(0.0f), 0.0f);
    EXPECT_NEAR(CubicSoftClip(1.443f), 0.9996f, 1e-4f);
}

}  // namespace
}  // namespace corvane::dsp
