/*
 * Checks a sine-squared window whose two halves should add up to 1 when overlapped, once with a
 * shortened pi and once with the full double value.
 */
#include "dsp/sin_squared_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace corvane::dsp {
namespace {

double MaxOverlapError(const SinSquaredWindow& w) {
    double worst = 0.0;
    for (int i = 0; i < kHalfBlockFrames; ++i) {
        // w[i] is widened to double, so the sum is not rounded back to float before 1 is
        // subtracted.
        worst = std::fmax(worst, std::fabs(double{w[i]} + w[i + kHalfBlockFrames] - 1.0));
    }
    return worst;
}

TEST(SinSquaredWindow, LandmarksWithTheDynamicsPi) {
    const SinSquaredWindow w(3.14159);
    EXPECT_EQ(w[0], 0.0f);
    EXPECT_FLOAT_EQ(w[128], 0.49999934f);
    EXPECT_EQ(w[256], 1.0f);
    // The shortened pi is about 2.65e-6 too small, which leaves an overlap error near half of
    // that. The narrow tolerance pins the error itself instead of merely bounding it.
    EXPECT_NEAR(MaxOverlapError(w), 1.34e-6, 0.01e-6);
}

TEST(SinSquaredWindow, FullPrecisionPiSumsToOneWithinFloatRounding) {
    const SinSquaredWindow w(std::numbers::pi);
    EXPECT_FLOAT_EQ(w[128], 0.5f);
    // The limit is about one float step above 1, which is 1.19e-7.
    EXPECT_LT(MaxOverlapError(w), 1.2e-7);
}

}  // namespace
}  // namespace corvane::dsp
