#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dsp/period_table.h"
#include "dsp/table_oscillator.h"

namespace corvane::dsp {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(TableOscillator, ValueInterpolatesAndNeverLeavesTheTable) {
    // A ramp shows which entries each value mixes.
    float ramp[8];
    for (int i = 0; i < 8; ++i) ramp[i] = static_cast<float>(10 * i);
    struct Row {
        float phase;
        float value;
    };
    const Row rows[] = {
        {0.0f, 0.0f},
        {2.5f, 25.0f},
        {6.75f, 67.5f},
        // The last interval runs from the last entry toward the first.
        {7.0f, 70.0f},
        {7.5f, 35.0f},
        {8.0f, 70.0f},
        {8.25f, 52.5f},
        {-0.5f, 0.0f},
        {-1e30f, 0.0f},
        {kNaN, 0.0f},
        {-kInf, 0.0f},
        {2147483648.0f, 70.0f},
        {kInf, 70.0f},
    };
    for (const auto& row : rows) EXPECT_EQ(TableValue(ramp, 8, row.phase), row.value) << row.phase;
}

TEST(TableOscillator, WrapPolicies) {
    constexpr int n = 1024;
    struct Row {
        float phase;
        float once;
        float repeated;
        float periodNMinus1;
    };
    const Row rows[] = {
        {0.0f, 0.0f, 0.0f, 0.0f},
        {1023.0f, 1023.0f, 1023.0f, 1023.0f},
        {1023.5f, 1023.5f, 1023.5f, 0.5f},
        // Exactly N: the once-wrap gives 0, the repeated loop keeps it.
        {1024.0f, 0.0f, 1024.0f, 1.0f},
        {1030.0f, 6.0f, 6.0f, 7.0f},
        {3 * 1024.0f + 5.0f, 5.0f, 5.0f, 8.0f},
        {-1.0f, 1023.0f, 1023.0f, 1022.0f},
        {-2048.0f, 0.0f, 0.0f, 1021.0f},
        {kNaN, 0.0f, 0.0f, 0.0f},
        {kInf, 0.0f, 0.0f, 0.0f},
        {-kInf, 0.0f, 0.0f, 0.0f},
        // Beyond the loops' few passes: wrapped in double to where the loop would end.
        // 2^31 = 2099202 x 1023 + 2; 1e30f is a whole number of 1024s.
        {2147483648.0f, 0.0f, 1024.0f, 2.0f},
        {1e30f, 0.0f, 1024.0f, static_cast<float>(std::fmod(double{1e30f}, 1023.0))},
        {-1e30f, 0.0f, 0.0f, static_cast<float>(std::fmod(double{-1e30f}, 1023.0) + 1023.0)},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(WrapPhase<PhaseWrap::kOnce>(row.phase, n), row.once) << row.phase;
        EXPECT_EQ(WrapPhase<PhaseWrap::kRepeated>(row.phase, n), row.repeated) << row.phase;
        EXPECT_EQ(WrapPhase<PhaseWrap::kRepeatedPeriodNMinus1>(row.phase, n), row.periodNMinus1)
            << row.phase;
    }
}

TEST(TableOscillator, StepsReadBeforeTheyAdvance) {
    const RaisedCosineTable<1024> table;
    TableOscillator<RaisedCosineTable<1024>, PhaseWrap::kOnce> oscillator;
    EXPECT_EQ(oscillator.Value(table), 0.0f);
    oscillator.Advance(256.0f);
    EXPECT_EQ(oscillator.Value(table), 0.5f);
    oscillator.Advance(768.0f);
    EXPECT_EQ(oscillator.phase, 0.0f);
    // An increment of 0 holds the value.
    oscillator.Advance(0.0f);
    EXPECT_EQ(oscillator.Value(table), 0.0f);
}

}  // namespace
}  // namespace corvane::dsp
