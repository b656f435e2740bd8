/*
 * Checks a first-order high-pass that removes a constant offset: its coefficients, its gain at the
 * corner and at DC, and its behaviour when the corner does not fit the rate. The design is shared
 * and read-only in use, while each signal needs its own DcBlockerState.
 */
#include "dsp/dc_blocker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "test_support.h"

namespace corvane::dsp {
namespace {

TEST(DcBlocker, DesignAtFiftyAndFiveHz) {
    const auto f = DcBlockerDesign<float>(50.0f, 44100.0f);
    EXPECT_NEAR(f.a, 0.992901461, 1e-6);
    // b0 is (1 + a) / 2 = 1.992901 / 2, and b1 is its exact negative, so a constant input cancels.
    EXPECT_NEAR(f.b0, 0.996450731, 1e-6);
    EXPECT_EQ(f.b1, -f.b0);
    const auto d = DcBlockerDesign<double>(5.0, 44100.0);
    EXPECT_NEAR(d.a, 0.999287874, 1e-9);
    EXPECT_NEAR(d.b0, 0.999643937, 1e-9);
}

TEST(DcBlocker, ThreeDbDownAtTheCornerAndNoDc) {
    const auto c = DcBlockerDesign<double>(50.0, 44100.0);
    DcBlockerState<double> state;
    std::vector<float> y;
    for (const float x : test::Sine(44100, 50.0, 44100, 1.0)) {
        y.push_back(static_cast<float>(DcBlockerStep(c, state, static_cast<double>(x))));
    }
    // The first half second is skipped as settling time; the 22050 samples measured are 25 whole
    // cycles of 50 Hz.
    EXPECT_NEAR(test::AmplitudeDb(test::ToneAmplitude(y, 50.0, 44100.0, 22050, 22050)), -3.0103,
                0.01);
    DcBlockerState<double> constant;
    double out = 0;
    for (int n = 0; n < 44100; ++n) out = DcBlockerStep(c, constant, 1.0);
    EXPECT_LT(std::fabs(out), 1e-6);
}

// Below twice the corner the corner is half the rate; a stays within [-1, 1] there.
TEST(DcBlocker, CornerAboveHalfTheRateIsCapped) {
    for (const float rate : {99.0f, 8.0f, 1.0f}) {
        const auto c = DcBlockerDesign<float>(50.0f, rate);
        EXPECT_GE(c.a, -1.0f) << rate;
        EXPECT_LE(c.a, 1.0f) << rate;
        EXPECT_GE(c.b0, 0.0f) << rate;
    }
    // The corner of 5 Hz is held to 4 Hz, half the rate, where a reaches its limit of -1.
    EXPECT_NEAR(DcBlockerDesign<double>(5.0, 8.0).a, -1.0, 1e-12);
}

}  // namespace
}  // namespace corvane::dsp
