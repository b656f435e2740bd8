#include "dsp/level_gain_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace corvane::dsp {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct LevelRow {
    float levelDb;
    int index;
};

TEST(LevelGainTable, EntriesAreDecibelSteps) {
    const LevelGainTable table;
    // Index 18 is 0 dB, so entry i holds 10^((i - 18) / 20): entry 24 is 6 dB, about 1.995.
    EXPECT_EQ(table[18], 1.0);
    EXPECT_NEAR(table[0], 0.12589254, 1e-8);
    EXPECT_NEAR(table[36], 7.9432823, 1e-6);
    EXPECT_NEAR(table[24], 1.9952623, 1e-7);
}

TEST(LevelGainTable, LevelTruncatesTowardZeroAndClamps) {
    const LevelGainTable table;
    const LevelRow rows[] = {{0.0f, 18},    {-0.5f, 18}, {0.5f, 18},  {-0.9f, 18},
                             {0.9f, 18},    {18.0f, 36}, {-18.0f, 0}, {-17.5f, 1},
                             {6.0f, 24},    {40.0f, 36}, {-40.0f, 0}, {1e30f, 36},
                             {-1000.0f, 0}, {kNaN, 18},  {kInf, 36},  {-kInf, 0}};
    for (const auto& row : rows) {
        EXPECT_EQ(table.Gain(row.levelDb), table[row.index]) << "level " << row.levelDb;
    }
}

TEST(FineLevelGainTable, EntriesAreThirdDecibelSteps) {
    const FineLevelGainTable table;
    EXPECT_EQ(table[54], 1.0);
    EXPECT_NEAR(table[0], 0.12589254, 1e-8);
    EXPECT_NEAR(table[108], 7.9432823, 1e-6);
    EXPECT_NEAR(table[57], std::pow(10.0, 0.05), 1e-12);
}

TEST(FineLevelGainTable, LevelSelectsItsThirdStepAndClamps) {
    const FineLevelGainTable table;
    const LevelRow rows[] = {{0.0f, 54},   {-18.0f, 0},  {18.0f, 108}, {-0.2f, 53},  {0.2f, 54},
                             {0.4f, 55},   {0.12f, 54},  {0.36f, 55},  {40.0f, 108}, {-40.0f, 0},
                             {kNaN, 54},   {kInf, 108},  {-kInf, 0},   {3e38f, 108}, {-3e38f, 0},
                             {1e30f, 108}, {-1000.0f, 0}};
    for (const auto& row : rows) {
        EXPECT_EQ(table.Gain(row.levelDb), table[row.index]) << "level " << row.levelDb;
    }
}

}  // namespace
}  // namespace corvane::dsp
