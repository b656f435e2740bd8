#include "dsp/biquad_targets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "dsp/filter_response.h"

namespace corvane::dsp {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The design written out: w = fc x 6.283185308 / fs, alpha = sinh(1 / (2Q)) sin w, cosine cos w.
BiquadTargetValues Designed(double hz, double q, int rate) {
    const double w = hz * 6.283185308 / rate;
    return {static_cast<float>(std::sinh(1.0 / (2.0 * q)) * std::sin(w)),
            static_cast<float>(std::cos(w))};
}

// Exact comparison is intended: a held input must lead to the same arithmetic as the limit. NaN
// equals nothing, so a NaN result fails as well.
void ExpectSameTargets(BiquadTargetValues a, BiquadTargetValues b, const char* what) {
    EXPECT_EQ(a.alpha, b.alpha) << what;
    EXPECT_EQ(a.cosine, b.cosine) << what;
}

TEST(BiquadTargets, WorkedValuesAt44k1) {
    // Alpha is sin(w) * sinh(1 / (2Q)). Here sin(w) is 0.28111 and sinh(1 / 8) is 0.12533, which
    // gives 0.03523.
    const BiquadTargetValues highPass = BiquadTargets(2000.0f, 4.0f, 44100);
    EXPECT_FLOAT_EQ(highPass.alpha, 0.035230469f);
    EXPECT_FLOAT_EQ(highPass.cosine, 0.95967525f);
    const BiquadTargetValues lowPass = BiquadTargets(20000.0f, 0.5f, 44100);
    EXPECT_FLOAT_EQ(lowPass.alpha, 0.33838797f);
    EXPECT_FLOAT_EQ(lowPass.cosine, -0.95764834f);
    // A quarter of the rate makes the sine 1 and leaves sinh(1 / (2Q)) alone: sinh(5) is about
    // 74.2 for Q 0.1.
    EXPECT_NEAR(BiquadTargets(11025.0f, 0.1f, 44100).alpha, std::sinh(5.0), 1e-4);
    EXPECT_NEAR(BiquadTargets(11025.0f, 100.0f, 44100).alpha, 0.005, 1e-5);
}

TEST(BiquadTargets, ZeroHertzIsTheDesignsOwnLimit) {
    for (const float q : {0.1f, 0.5f, 2.0f, 1000.0f}) {
        for (const int rate : {8000, 44100, 384000}) {
            ExpectSameTargets(BiquadTargets(0.0f, q, rate), {0.0f, 1.0f}, "0 Hz");
            ExpectSameTargets(BiquadTargets(-0.0f, q, rate), {0.0f, 1.0f}, "-0 Hz");
        }
    }
}

// Only cut-offs whose cosine rounds to 1 (below fs x 3.8856e-5), negative ones and NaN are held,
// at fs x 3.9e-5; every cut-off above that is designed as given.
TEST(BiquadTargets, CutOffIsHeldOnlyWhereItsPolesWouldLeaveTheUnitCircle) {
    const BiquadTargetValues lowest = BiquadTargets(kNaN, 1.0f, 44100);
    EXPECT_EQ(lowest.cosine, static_cast<float>(std::cos(6.283185308 * 3.9e-5)));
    EXPECT_LT(lowest.cosine, 1.0f);
    ExpectSameTargets(BiquadTargets(0.01f, 1.0f, 44100), lowest, "0.01 Hz");
    ExpectSameTargets(BiquadTargets(1.7f, 1.0f, 44100), lowest, "1.7 Hz");
    ExpectSameTargets(BiquadTargets(-50.0f, 1.0f, 44100), lowest, "-50 Hz");
    ExpectSameTargets(BiquadTargets(kNaN, 1.0f, 44100), lowest, "NaN");
    ExpectSameTargets(BiquadTargets(-kInf, 1.0f, 44100), lowest, "-inf");
    for (const float hz : {1.75f, 2.0f, 5.0f, 9.0f}) {
        ExpectSameTargets(BiquadTargets(hz, 1.0f, 44100), Designed(hz, 1.0, 44100),
                          "below the former limit of 10 Hz");
    }
    // The page's lowest values at 384 kHz: 13 and 14 Hz are held at 14.976 Hz, 15 Hz is not.
    const BiquadTargetValues lowest384k = Designed(384000 * 3.9e-5, 2.0, 384000);
    ExpectSameTargets(BiquadTargets(13.0f, 2.0f, 384000), lowest384k, "13 Hz at 384 kHz");
    ExpectSameTargets(BiquadTargets(14.0f, 2.0f, 384000), lowest384k, "14 Hz at 384 kHz");
    ExpectSameTargets(BiquadTargets(15.0f, 2.0f, 384000), Designed(15.0, 2.0, 384000),
                      "15 Hz at 384 kHz");
    const BiquadTargetValues highest = BiquadTargets(20000.0f, 0.5f, 32000);
    EXPECT_NEAR(highest.cosine, std::cos(6.283185308 * 0.46031), 1e-6);
    ExpectSameTargets(BiquadTargets(16000.0f, 0.5f, 32000), highest, "half the rate");
    ExpectSameTargets(BiquadTargets(kInf, 0.5f, 32000), highest, "inf");
    EXPECT_NE(BiquadTargets(14000.0f, 0.5f, 32000).alpha, highest.alpha);

    ExpectSameTargets(BiquadTargets(1000.0f, 2.0f, 0), BiquadTargets(1000.0f, 2.0f, 44100),
                      "rate 0");
}

TEST(BiquadTargets, QIsHeldWithinItsDesignRange) {
    const BiquadTargetValues widest = BiquadTargets(1000.0f, 0.1f, 44100);
    ExpectSameTargets(BiquadTargets(1000.0f, 0.0f, 44100), widest, "Q 0");
    ExpectSameTargets(BiquadTargets(1000.0f, -3.0f, 44100), widest, "Q -3");
    ExpectSameTargets(BiquadTargets(1000.0f, kNaN, 44100), widest, "Q NaN");
    ExpectSameTargets(BiquadTargets(1000.0f, 1e9f, 44100), BiquadTargets(1000.0f, 1000.0f, 44100),
                      "Q 1e9");
    // At the lowest cut-off and at either end of Q the poles stay inside the unit circle in float.
    for (const float q : {kInf, 0.1f}) {
        const BiquadTargetValues t = BiquadTargets(kNaN, q, 44100);
        EXPECT_TRUE(HasStablePoles(FilterCoefficients(FilterResponse::kCutBand, t.alpha, t.cosine)))
            << "Q " << q;
    }
}

TEST(SmoothingPeriod, TruncatesAndSaturates) {
    struct Row {
        float smoothing;
        std::int32_t period;
    };
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // Fractions are cut, not rounded, and NaN or negatives give 0. 2147483648 is one past the
    // largest int32 and must saturate; 2147483520 is the largest float below it and converts
    // exactly.
    const Row rows[] = {{30.0f, 30},
                        {30.9f, 30},
                        {1.0f, 1},
                        {0.99f, 0},
                        {0.0f, 0},
                        {-5.0f, 0},
                        {kNaN, 0},
                        {-kInf, 0},
                        {kInf, kMax},
                        {1e20f, kMax},
                        {2147483648.0f, kMax},
                        {2147483520.0f, 2147483520}};
    for (const auto& row : rows) {
        EXPECT_EQ(SmoothingPeriod(row.smoothing), row.period) << row.smoothing;
    }
}

}  // namespace
}  // namespace corvane::dsp
