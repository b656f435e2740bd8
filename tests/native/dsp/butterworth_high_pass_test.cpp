/*
 * Runs the second-order high-pass as a stream filter: its gain at both ends of the spectrum, the
 * glide towards a new design, and the clean-up of its history. A design goes into target, Reset
 * starts the filter on it, and later targets are reached through Glide, which moves smoothed and
 * derives the coefficients from that. Step filters one sample, and SettleHistory follows a run of
 * steps.
 */
#include "dsp/butterworth_high_pass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace corvane::dsp {
namespace {

ButterworthHighPass ResetAt(float cutoffHz) {
    ButterworthHighPass h;
    h.target = ButterworthCutBelow(cutoffHz, 44100);
    // Reset has to follow the assignment, since the gain test calls no Glide and relies on the
    // filter already standing on its target.
    h.Reset();
    return h;
}

TEST(ButterworthHighPass, BlocksDcWithUnitGainAndPassesTheNyquistTone) {
    ButterworthHighPass dc = ResetAt(600.0f);
    ButterworthHighPass nyquist = ResetAt(600.0f);
    float dcOut = 0.0f;
    float nyquistOut = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        dcOut = dc.Step(0.5f);
        nyquistOut = nyquist.Step(i % 2 == 0 ? 0.5f : -0.5f);
    }
    // What is left is the float recursion's rounding, about 100 dB down.
    EXPECT_NEAR(dcOut, 0.0f, 1e-5f);
    // The tone alternates in sign, so the last output may be either +0.5 or -0.5.
    EXPECT_NEAR(std::abs(nyquistOut), 0.5f, 1e-3f);
}

TEST(ButterworthHighPass, GlideMovesTheDesignAndRebuildsTheCoefficientsFromIt) {
    ButterworthHighPass h = ResetAt(600.0f);
    const ButterworthDesign from = h.smoothed;
    h.target = ButterworthCutBelow(3000.0f, 44100);
    const ControlSmoother<SmootherForm::kA> smoother{0, 44, 0.1f, 0.9f};
    h.Glide(smoother);
    // Each expected value starts from the design saved before the glide, as h.smoothed has already
    // moved.
    EXPECT_EQ(h.smoothed.alpha, smoother.Glide(from.alpha, h.target.alpha));
    EXPECT_EQ(h.smoothed.beta, smoother.Glide(from.beta, h.target.beta));
    EXPECT_EQ(h.smoothed.gamma, smoother.Glide(from.gamma, h.target.gamma));
    EXPECT_EQ(h.a0, h.smoothed.alpha);
    EXPECT_EQ(h.a1, -2.0f * h.smoothed.alpha);
    EXPECT_EQ(h.a2, h.smoothed.alpha);
    EXPECT_EQ(h.b1, h.smoothed.gamma);
    EXPECT_EQ(h.b2, -h.smoothed.beta);
}

// Settling after a buffer clears a non-finite history, zeroes values decayed below 1e-30 and
// leaves ordinary values alone.
TEST(ButterworthHighPass, SettlingClearsNonFiniteAndDecayedHistory) {
    for (const float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        ButterworthHighPass h = ResetAt(600.0f);
        h.Step(0.25f);
        h.Step(bad);
        h.SettleHistory();
        EXPECT_EQ(h.x1, 0.0f) << bad;
        EXPECT_EQ(h.y1, 0.0f) << bad;
        EXPECT_TRUE(std::isfinite(h.Step(0.25f))) << bad;
    }
    ButterworthHighPass h = ResetAt(600.0f);
    h.Step(0.25f);
    const float y1 = h.y1;
    h.SettleHistory();
    EXPECT_EQ(h.x1, 0.25f);
    EXPECT_EQ(h.y1, y1);

    // Both values are below 1e-30 in magnitude, one a normal float and one a negative subnormal.
    h.x2 = 1e-31f;
    h.y2 = -std::numeric_limits<float>::denorm_min();
    h.ClearNonFiniteHistory();
    // Clearing non-finite values alone must leave a tiny finite one in place; SettleHistory is
    // what zeroes it.
    EXPECT_EQ(h.x2, 1e-31f);
    h.SettleHistory();
    EXPECT_EQ(h.x2, 0.0f);
    EXPECT_EQ(h.y2, 0.0f);
    EXPECT_EQ(h.x1, 0.25f);
}

}  // namespace
}  // namespace corvane::dsp
