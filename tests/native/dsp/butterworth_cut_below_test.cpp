/*
 * Checks the high-pass design worked out from a cut-off and a sample rate. One test pins the three
 * numbers; the others compare whole designs exactly, because two inputs held to the same cut-off
 * must give identical values. A NaN in a design would fail that comparison too, as NaN never
 * equals itself.
 */
#include "dsp/butterworth_cut_below.h"

#include <gtest/gtest.h>

#include <limits>

namespace corvane::dsp {
namespace {

void ExpectSameDesign(const ButterworthDesign& a, const ButterworthDesign& b, const char* what) {
    EXPECT_EQ(a.alpha, b.alpha) << what;
    EXPECT_EQ(a.beta, b.beta) << what;
    EXPECT_EQ(a.gamma, b.gamma) << what;
}

TEST(ButterworthCutBelow, WorkedDesignAt600HzAnd44k1) {
    const ButterworthDesign d = ButterworthCutBelow(600.0f, 44100);
    // The three values are tied by alpha = (0.5 + beta + gamma) / 4, here 1.88268 / 4 = 0.47067.
    EXPECT_FLOAT_EQ(d.alpha, 0.47067091f);
    EXPECT_FLOAT_EQ(d.beta, 0.44306368f);
    EXPECT_FLOAT_EQ(d.gamma, 0.9396199f);
}

TEST(ButterworthCutBelow, CutOffIsHeldWithinTheRateRange) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // The lower limit scales with the rate: 44100 * 0.00022675 is just under 10 Hz.
    const ButterworthDesign lowest44k = ButterworthCutBelow(44100 * 0.00022675f, 44100);
    ExpectSameDesign(ButterworthCutBelow(0.0f, 44100), lowest44k, "0 Hz");
    ExpectSameDesign(ButterworthCutBelow(-50.0f, 44100), lowest44k, "-50 Hz");
    ExpectSameDesign(ButterworthCutBelow(kNaN, 44100), lowest44k, "NaN");
    ExpectSameDesign(ButterworthCutBelow(-kInf, 44100), lowest44k, "-inf");

    const ButterworthDesign highest8k = ButterworthCutBelow(3682.48f, 8000);
    ExpectSameDesign(ButterworthCutBelow(6000.0f, 8000), highest8k, "6000 Hz at 8 kHz");
    ExpectSameDesign(ButterworthCutBelow(kInf, 8000), highest8k, "inf at 8 kHz");
    // 3600 Hz and 11 Hz lie just inside the limits, so a range held too tightly fails here.
    EXPECT_NE(ButterworthCutBelow(3600.0f, 8000).alpha, highest8k.alpha);
    EXPECT_NE(ButterworthCutBelow(11.0f, 44100).alpha, lowest44k.alpha);
}

TEST(ButterworthCutBelow, NonPositiveRateDesignsForTheDefaultRate) {
    ExpectSameDesign(ButterworthCutBelow(600.0f, 0), ButterworthCutBelow(600.0f, 44100), "0");
    ExpectSameDesign(ButterworthCutBelow(600.0f, -48000), ButterworthCutBelow(600.0f, 44100),
                     "negative");
}

}  // namespace
}  // namespace corvane::dsp
