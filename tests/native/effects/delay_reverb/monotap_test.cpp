/*
 * Checks a delay without feedback whose length is counted in pairs of samples at a fixed 44.1 per
 * millisecond, whatever the stream's rate or channel count. Impulses measure the distance between
 * input and output, and sines check the mix and the level during a delay change. RunBuffer
 * overwrites its buffer, so tests that compare with the input keep a copy of it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "delay_reverb_support.h"
#include "monotap_dsp.h"
#include "test_support.h"

namespace corvane::monotap {
namespace {

using test::FirstAbove;
using test::Impulse;
using test::RunBuffer;

// Reset comes last so that the delay and mix are in force from the first sample, without a
// transition from the constructor's values.
std::unique_ptr<MonotapDsp> Monotap(float delayMs, float mix, int rate = 44100) {
    auto effect = std::make_unique<MonotapDsp>();
    EXPECT_TRUE(effect->HasMemory());
    effect->Prepare(rate);
    effect->controls().SetDelay(delayMs);
    effect->controls().SetMix(mix);
    effect->Reset();
    return effect;
}

TEST(Monotap, DelaysAreDelayTimes44Point1FramesOfStereoAtAnyRate) {
    // A mono stream's sample pairs are frames: 100 ms comes 200 ms late.
    for (const int rate : {44100, 48000, 96000, 192000}) {
        // 100 x 44.1 = 4410 pairs, which is sample 8820 in either layout; the rate passed to
        // Prepare must not change it.
        auto effect = Monotap(100.0f, 100.0f, rate);
        auto stereo = Impulse(2 * 5000, 2);
        RunBuffer(*effect, stereo, 2);
        EXPECT_EQ(FirstAbove(stereo, 1e-6f), 2 * 4410) << rate;

        effect = Monotap(100.0f, 100.0f, rate);
        auto mono = Impulse(10000, 1);
        RunBuffer(*effect, mono, 1);
        EXPECT_EQ(FirstAbove(mono, 1e-6f), 8820) << rate;
    }
}

TEST(Monotap, TheLongestDelayIsTheWholeRing) {
    auto effect = Monotap(4000.0f, 100.0f);
    // 4000 x 44.1 = 176400 frames. The impulse sits at frame 2, so its echo is due at frame
    // 176402, just inside the 176410 frames.
    auto buffer = Impulse(2 * 176410, 2, 0.5f, 2);
    RunBuffer(*effect, buffer, 2);
    EXPECT_EQ(FirstAbove(buffer, 1e-6f), 2 * (176400 + 2));
}

TEST(Monotap, MixZeroIsDryAndMixFullIsOnlyTheDelay) {
    const auto source = test::Sine(2 * 3000, 500.0, 44100, 0.5);
    auto effect = Monotap(10.0f, 0.0f);
    auto dry = source;
    RunBuffer(*effect, dry, 2);
    for (size_t i = 0; i < dry.size(); ++i) ASSERT_NEAR(dry[i], source[i], 1e-6f) << i;

    effect = Monotap(10.0f, 100.0f);
    auto wet = source;
    RunBuffer(*effect, wet, 2);
    // 10 ms is 441 frames, so the first 882 samples read a ring that is still silent; from there
    // on the output is the source moved by 882 samples.
    for (size_t i = 0; i < 2 * 441; ++i) ASSERT_NEAR(wet[i], 0.0f, 1e-6f) << i;
    for (size_t i = 2 * 441; i < wet.size(); ++i) ASSERT_NEAR(wet[i], source[i - 2 * 441], 1e-6f);
}

TEST(Monotap, OddMonoBuffersLeaveTheirHalfFrame) {
    // Each buffer is exactly its own heap block, so a byte past the end is caught.
    auto effect = Monotap(1.0f, 100.0f);
    // The last sample of an odd buffer has no partner and must stay as it was. In the short
    // buffers the 44-frame delay still plays silence, so a processed sample would come out as 0
    // instead of its input value.
    for (const long samples : {1L, 3L, 7L, 441L}) {
        std::vector<std::int16_t> buffer(samples, 1000);
        RunBuffer(*effect, buffer, 1);
        EXPECT_EQ(buffer.back(), 1000) << samples;
        std::vector<float> floats(samples, 0.25f);
        RunBuffer(*effect, floats, 1);
        EXPECT_EQ(floats.back(), 0.25f) << samples;
    }
}

TEST(Monotap, OutsideDelaysTakeTheZeroPathOrTheWholeRing) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Row {
        float delayMs;
        long frames;
    };
    // 0.01 ms is 0.441 frames, which is raised to the minimum of one, like NaN and negative
    // values.
    const Row rows[] = {{kNaN, 1}, {-1e9f, 1}, {0.01f, 1}, {1e9f, 176400}, {kInf, 176400}};
    for (const Row& row : rows) {
        auto effect = Monotap(row.delayMs, 100.0f);
        auto buffer = Impulse(2 * 176500, 2);
        RunBuffer(*effect, buffer, 2);
        EXPECT_EQ(FirstAbove(buffer, 1e-6f), 2 * row.frames) << row.delayMs;

        effect = Monotap(100.0f, 100.0f);
        effect->controls().SetDelay(row.delayMs);
        // 200000 frames outlast the ring's 176400, so even the longest delay reaches stored sine.
        // The bound is the sine's peak of 0.5 times sqrt(2), the most an equal-power crossfade of
        // two taps can reach.
        auto sine = test::Sine(2 * 200000, 700.0, 44100, 0.5);
        RunBuffer(*effect, sine, 2);
        EXPECT_LE(test::MaxAbs(sine), 0.5 * 1.4143) << row.delayMs;
    }
}

TEST(Monotap, StartsFromItsConstructorValuesUntilASetterRuns) {
    // 500 ms and mix 0.5.
    auto effect = std::make_unique<MonotapDsp>();
    effect->Reset();
    auto buffer = Impulse(2 * 23000, 2);
    RunBuffer(*effect, buffer, 2);
    EXPECT_NEAR(buffer[0], 0.25f, 1e-6f);
    EXPECT_EQ(FirstAbove(buffer, 1e-6f, 2), 2 * 22050);
}

}  // namespace
}  // namespace corvane::monotap
