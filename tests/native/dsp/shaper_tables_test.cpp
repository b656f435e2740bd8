/*
 * Checks two waveshaper curves, stored once as gains to multiply the input by and once as direct
 * output values, and the lookup that reads both forms. The tables are compared with fixed check
 * values in units of the last place, then with each other. The lookup tests use the tables' own
 * entries as the expected results at the ends of the range, beyond it, and for non-finite input.
 */
#include "dsp/shaper_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "dsp/shaper_lookup.h"

namespace corvane::dsp {
namespace {

// Distance in units of the last place between two finite floats of the same sign.
std::int64_t UlpDistance(float a, float b) {
    // For floats of the same sign, neighbouring values have neighbouring bit patterns, so the
    // integer difference counts float steps. Widening to 64 bits first keeps the subtraction from
    // overflowing.
    std::int32_t ia, ib;
    std::memcpy(&ia, &a, sizeof a);
    std::memcpy(&ib, &b, sizeof b);
    return std::llabs(static_cast<std::int64_t>(ia) - ib);
}

struct GainCheck {
    // Grid index, followed by the expected gains of the kOddEven and kOdd curves at that index.
    int i;
    float curveA;
    float curveB;
};

TEST(ShaperGainTable, MatchesTheCheckValuesWithinTwoUlp) {
    const ShaperGainTable table;
    const float* a = table.Curve(ShaperCurve::kOddEven);
    const float* b = table.Curve(ShaperCurve::kOdd);
    const GainCheck checks[] = {
        {0, 0.30938226f, 0.96386331f},  {256, 0.54874372f, 1.2385383f},
        {512, 0.60296386f, 1.6866317f}, {768, 1.6796672f, 2.6133833f},
        {1023, 3.1309359f, 4.3035698f}, {1024, 3.1309359f, 4.3035698f},
        {1280, 3.1447754f, 2.6068172f}, {1536, 1.9622581f, 1.6840122f},
        {1792, 1.2431269f, 1.2370728f}, {2047, 0.97526211f, 0.96386331f},
    };
    for (const GainCheck& c : checks) {
        EXPECT_LE(UlpDistance(a[c.i], c.curveA), 2) << "curve A, i = " << c.i;
        EXPECT_LE(UlpDistance(b[c.i], c.curveB), 2) << "curve B, i = " << c.i;
    }
    // Curve A does not peak at the centre: its largest gain is at 1152, to the right of the middle
    // pair 1023 and 1024.
    EXPECT_EQ(std::max_element(a, a + kShaperGridSize) - a, 1152);
    EXPECT_LE(UlpDistance(a[1152], 3.3683314f), 2);
    for (int i = 0; i < kShaperGridSize; ++i) {
        // An odd curve changes sign together with its input, so the gain, output over input, is
        // the same on both sides.
        ASSERT_EQ(b[i], b[2047 - i]) << "curve B is symmetric, i = " << i;
    }
}

TEST(ShaperGainTable, CurveAOutputIsHeldFlatBeyondItsClamp) {
    // The flat stretches have different heights and lengths: -0.309 up to index 65 and 0.975 from
    // 1942. Curve B has no such hold at the top, since it falls from 0.98442 at 2031 to 0.96386 at
    // 2047.
    for (int i = 0; i <= 65; ++i) EXPECT_NEAR(OddEvenCurve(i), -0.309382270, 1e-9) << i;
    for (int i = 1942; i < kShaperGridSize; ++i) EXPECT_NEAR(OddEvenCurve(i), 0.975262086, 1e-9);
    EXPECT_NEAR(OddCurve(2031), 0.98442, 1e-5);
    EXPECT_NEAR(OddCurve(2047), 0.9638633, 1e-7);
}

TEST(ShaperTransferTable, MatchesTheCheckValuesWithinThreeUlp) {
    const ShaperTransferTable table;
    const float* a = table.Curve(ShaperCurve::kOddEven);
    const float* b = table.Curve(ShaperCurve::kOdd);
    EXPECT_NEAR(a[1024], 0.0015288f, 5e-8);
    EXPECT_NEAR(a[2047], 0.9747859f, 1e-7);
    EXPECT_NEAR(b[2047], 0.9633927f, 1e-7);
    // One entry past the grid repeats the last value, so a reader that takes an entry and its
    // successor still finds the end value at index 2047.
    EXPECT_EQ(a[2048], a[2047]);
    EXPECT_EQ(b[2048], b[2047]);
    // Entries 1023 and 1024 of A are equal in size and opposite in sign, to within one step.
    EXPECT_LE(UlpDistance(-a[1023], a[1024]), 3);
    // The transfer form is the gain form times (i - 1023.5) / 1024.
    const ShaperGainTable gains;
    for (int i : {0, 100, 700, 1023, 1024, 1500, 2047}) {
        // At 1024 the factor is 0.5 / 1024, so the gain 3.1309 becomes the transfer value
        // 0.0015288. The centre 1023.5 falls between two entries, so no entry has the factor 0.
        const double fromGain = gains.Curve(ShaperCurve::kOddEven)[i] * (i - 1023.5) / 1024.0;
        EXPECT_LE(UlpDistance(a[i], static_cast<float>(fromGain)), 3) << i;
    }
}

struct LookupCase {
    float x;
    ShaperCurve curve;
    float gain;
};

TEST(ShaperLookup, GainFormAtTheEdgesAndBeyond) {
    const ShaperGainTable table;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float* a = table.Curve(ShaperCurve::kOddEven);
    const float* b = table.Curve(ShaperCurve::kOdd);
    const LookupCase cases[] = {
        {-1.0f, ShaperCurve::kOddEven, a[0]},       {-1.0f, ShaperCurve::kOdd, b[0]},
        {0.0f, ShaperCurve::kOddEven, 3.1309359f},  {0.0f, ShaperCurve::kOdd, 4.3035698f},
        {1.0f, ShaperCurve::kOddEven, 0.9762159f},  {1.0f, ShaperCurve::kOdd, 0.96788883f},
        {2.0f, ShaperCurve::kOddEven, 0.48763105f}, {-3.0f, ShaperCurve::kOdd, b[0] / 3.0f},
        {nan, ShaperCurve::kOddEven, a[2046]},
    };
    for (const LookupCase& c : cases) {
        const ShaperLookup lookup(table.Curve(c.curve));
        EXPECT_LE(UlpDistance(lookup.Gain(c.x), c.gain), 2)
            << "x = " << c.x << ", curve " << static_cast<int>(c.curve);
    }
    const ShaperLookup lookupA(a);
    // Input times gain stays at the curve's end value however far x goes: 2 * 0.48763105 =
    // 0.97526211.
    EXPECT_FLOAT_EQ(2.0f * lookupA.Gain(2.0f), 0.97526211f);
    EXPECT_FLOAT_EQ(-1.0f * lookupA.Gain(-1.0f), -0.3093823f);
    EXPECT_FLOAT_EQ(-3.0f * ShaperLookup(b).Gain(-3.0f), -0.96386331f);
    EXPECT_EQ(lookupA.EndHigh(), a[2047]);
    // The ends are output values, not gains. At the low end the input is negative, so the output
    // is the gain with its sign reversed.
    EXPECT_EQ(lookupA.EndLow(), -a[0]);
}

TEST(ShaperLookup, TransferFormClampsToItsEnds) {
    const ShaperTransferTable table;
    const float* a = table.Curve(ShaperCurve::kOddEven);
    const ShaperLookup lookup(a);
    EXPECT_EQ(lookup(-5.0f), a[0]);
    EXPECT_EQ(lookup(-1.0f), a[0]);
    // The top of the range yields entry 2046, not 2047, and larger values, infinity and NaN end on
    // that same entry. The low side ends on entry 0.
    EXPECT_EQ(lookup(0.99902f), a[2046]);
    EXPECT_EQ(lookup(1e30f), a[2046]);
    EXPECT_EQ(lookup(std::numeric_limits<float>::infinity()), a[2046]);
    EXPECT_EQ(lookup(-std::numeric_limits<float>::infinity()), a[0]);
    EXPECT_EQ(lookup(std::numeric_limits<float>::quiet_NaN()), a[2046]);
    // Halfway between the two centre entries of opposite sign: (almost) exactly 0.
    EXPECT_NEAR(lookup(1e-12f), 0.0f, 1e-9f);
}

}  // namespace
}  // namespace corvane::dsp
