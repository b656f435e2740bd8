#include <gtest/gtest.h>

#include <limits>

#include "dsp/stereo_delay_ring.h"

namespace corvane::dsp {
namespace {

constexpr int kFrames = StereoDelayRing::kFrames;

// A ring whose frame f holds f on the left and -f on the right, with the write position at
// frame `write`, as if frame `write` had just been written.
void FillRamp(StereoDelayRing& ring, int write) {
    while (ring.writeFrame() != 0) ring.Advance();
    for (int f = 0; f < kFrames; ++f) {
        ring.Write(0, static_cast<float>(f));
        ring.Write(1, static_cast<float>(-f));
        if (f != kFrames - 1) ring.Advance();
    }
    while (ring.writeFrame() != write) ring.Advance();
}

TEST(StereoDelayRing, TapsInterpolateBehindTheFrameJustWritten) {
    StereoDelayRing ring;
    ASSERT_TRUE(ring.HasMemory());
    struct Row {
        int write;
        float delay;
        float left;
    };
    const Row rows[] = {
        {100, 0.0f, 100.0f},
        {100, 0.5f, 99.5f},
        {100, 3.25f, 96.75f},
        // Across the ring's start: frame k lies before frame 0, or k = 0 at frame 0.
        {2, 4.0f, kFrames - 2.0f},
        {0, 0.5f, (kFrames - 1) * 0.5f},
        // Negative, NaN and beyond the ring are held within [0, kLongestTap].
        {100, -3.0f, 100.0f},
        {100, std::numeric_limits<float>::quiet_NaN(), 100.0f},
        {100, -std::numeric_limits<float>::infinity(), 100.0f},
        {40000 % kFrames, 1e30f, 7234.0f + 0.998046875f * (7233.0f - 7234.0f)},
        {40000 % kFrames, std::numeric_limits<float>::infinity(),
         7234.0f + 0.998046875f * (7233.0f - 7234.0f)},
    };
    for (const auto& row : rows) {
        FillRamp(ring, row.write);
        EXPECT_FLOAT_EQ(ring.Tap(row.delay, 0), row.left) << row.write << " " << row.delay;
        EXPECT_FLOAT_EQ(ring.Tap(row.delay, 1), -row.left) << row.write << " " << row.delay;
    }
}

TEST(StereoDelayRing, FixedTapsAndClearKeepingTheWritePosition) {
    StereoDelayRing ring;
    FillRamp(ring, 500);
    EXPECT_EQ(ring.FixedTap(1020, 0), kFrames + 500.0f - 1020.0f);
    EXPECT_EQ(ring.FixedTap(980, 1), -(kFrames + 500.0f - 980.0f));
    ring.Clear();
    EXPECT_EQ(ring.writeFrame(), 500);
    EXPECT_EQ(ring.Tap(12.5f, 0), 0.0f);
    EXPECT_EQ(ring.FixedTap(1020, 1), 0.0f);
}

}  // namespace
}  // namespace corvane::dsp
