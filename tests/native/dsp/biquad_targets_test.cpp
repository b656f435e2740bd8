/*
 * Compares the alpha and cosine that BiquadTargets derives from cut-off, Q and rate with worked
 * values, then feeds it values beyond its limits. Those must give exactly the result of the limit
 * itself, while a value just inside must differ, which pins down where the limit lies.
 * SmoothingPeriod gets the same treatment for its conversion from float to integer.
 */
#include "dsp/biquad_targets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace corvane::dsp {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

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

TEST(BiquadTargets, CutOffIsHeldWithinTheRateRange) {
    // The lower limit is 0.00022675 of the rate, 10 Hz at 44100, so 11 Hz below must already give
    // another alpha.
    const BiquadTargetValues lowest = BiquadTargets(0.0f, 1.0f, 44100);
    EXPECT_NEAR(lowest.cosine, std::cos(6.283185308 * 0.00022675), 1e-7);
    ExpectSameTargets(BiquadTargets(0.01f, 1.0f, 44100), lowest, "0.01 Hz");
    ExpectSameTargets(BiquadTargets(-50.0f, 1.0f, 44100), lowest, "-50 Hz");
    ExpectSameTargets(BiquadTargets(kNaN, 1.0f, 44100), lowest, "NaN");
    ExpectSameTargets(BiquadTargets(-kInf, 1.0f, 44100), lowest, "-inf");
    EXPECT_NE(BiquadTargets(11.0f, 1.0f, 44100).alpha, lowest.alpha);

    // The upper limit is 0.46031 of the rate: about 14730 Hz at 32000, but 20300 Hz at 44100,
    // where 20000 Hz passes unchanged.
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
    // At the lowest cut-off and the highest Q the poles stay inside the unit circle in float.
    const BiquadTargetValues narrowest = BiquadTargets(0.0f, kInf, 44100);
    // At 10 Hz and Q 1000 alpha is about 0.0014247 * 0.0005 = 7.1e-7. Below roughly 6e-8, 1 +
    // alpha would round to 1 in float and put the poles on the circle.
    EXPECT_GT(static_cast<float>(1.0 + narrowest.alpha), 1.0f);
    EXPECT_LT(static_cast<float>(1.0 - narrowest.alpha), 1.0f);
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
