/*
 * Checks the raised-cosine and sine tables at their quarter points and last entry. A table holds
 * one period without its closing point, so the last entry is one step short of the start value.
 */
#include <gtest/gtest.h>

#include <array>

#include "dsp/period_table.h"

namespace corvane::dsp {
namespace {

TEST(PeriodTable, RaisedCosineLandmarks) {
    const RaisedCosineTable<1024> table;
    EXPECT_EQ(table[0], 0.0f);
    EXPECT_EQ(table[256], 0.5f);
    EXPECT_EQ(table[512], 1.0f);
    // The rounded 2 pi leaves the fall a hair below the rise.
    EXPECT_EQ(table[768], 0.49999997f);
    // One step before the period closes, the value is about (pi / 1024)^2, not 0.
    EXPECT_NEAR(table[1023], 9.41223e-6f, 1e-10f);
}

TEST(PeriodTable, SineLandmarks) {
    const SineTable<8192> table;
    EXPECT_EQ(table[0], 0.0f);
    EXPECT_EQ(table[2048], 1.0f);
    // A true sine would be 0 at half the period; the rounded 2 pi is slightly large, so the value
    // lands just below.
    EXPECT_NEAR(table[4096], -2.091e-8f, 1e-11f);
    EXPECT_EQ(table[6144], -1.0f);
    EXPECT_NEAR(table[8191], -7.669485e-4f, 1e-9f);
}

TEST(PeriodTable, CountOfZeroOrLessWritesNothing) {
    std::array<float, 2> table{7.0f, 7.0f};
    FillSineTable(table.data(), 0);
    FillRaisedCosineTable(table.data(), -5);
    EXPECT_EQ(table, (std::array<float, 2>{7.0f, 7.0f}));
}

}  // namespace
}  // namespace corvane::dsp
