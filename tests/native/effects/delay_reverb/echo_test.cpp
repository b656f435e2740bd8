/*
 * Drives the stereo echo through its controls and checks where and how loud its repeats come out.
 * Tests build an effect with chosen settings, feed it an impulse or a sine in place through
 * RunBuffer, and then search the same buffer for the echoes. Positions are indexes into
 * interleaved samples, so a distance in frames is multiplied by the channel count. The rest covers
 * out-of-range delays, bad or loud samples in the feedback loop, and independence from buffer
 * sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "delay_reverb_support.h"
#include "echo_dsp.h"
#include "test_support.h"

namespace corvane::echo {
namespace {

using test::FirstAbove;
using test::Impulse;
using test::RunBuffer;

// The setters run before Reset so that the effect starts on these values; a delay set after Reset
// counts as a change while streaming, which one test below does on purpose.
std::unique_ptr<EchoDsp> Echo(float delayMs, float mix, float feedback, int rate) {
    auto effect = std::make_unique<EchoDsp>();
    EXPECT_TRUE(effect->HasMemory());
    effect->Prepare(rate);
    effect->controls().SetDelay(delayMs);
    effect->controls().SetMix(mix);
    effect->controls().SetFeedback(feedback);
    effect->Reset();
    return effect;
}

TEST(Echo, RepeatsAtTheDelayEachHalfTheLast) {
    for (const int rate : {44100, 48000, 96000, 192000}) {
        for (const int channels : {1, 2}) {
            auto effect = Echo(100.0f, 50.0f, 50.0f, rate);
            const long delay = rate / 10;
            auto buffer = Impulse(5 * delay * channels, channels);
            RunBuffer(*effect, buffer, channels);
            // The dry half, then echoes from 0.5 x 0.5 on, each half the last.
            const float expectedAt[] = {0.25f, 0.25f, 0.125f, 0.0625f, 0.03125f};
            for (long k = 0; k < 5; ++k) {
                const float expected = expectedAt[k];
                const long at = k * delay * channels;
                EXPECT_NEAR(buffer[at], expected, 1e-6f) << rate << " " << channels << " " << k;
                // The search starts one frame past the echo just checked, so a hit exactly one
                // delay later also proves silence in between. After the fifth sound the buffer
                // ends before the next echo, hence -1.
                EXPECT_EQ(FirstAbove(buffer, 1e-6f, at + channels),
                          k < 4 ? at + delay * channels : -1);
            }
        }
    }
}

TEST(Echo, StartsFromItsConstructorValuesUntilASetterRuns) {
    // 400 ms, mix 0.5, feedback 0.5.
    auto effect = std::make_unique<EchoDsp>();
    effect->Reset();
    auto buffer = Impulse(40000, 1);
    RunBuffer(*effect, buffer, 1);
    EXPECT_NEAR(buffer[0], 0.25f, 1e-6f);
    // 400 ms at 44100 Hz is 0.4 x 44100 = 17640 samples, although Prepare has not been called.
    EXPECT_EQ(FirstAbove(buffer, 1e-6f, 1), 17640);
    EXPECT_NEAR(buffer[17640], 0.25f, 1e-6f);
    EXPECT_NEAR(buffer[2 * 17640], 0.125f, 1e-6f);
}

TEST(Echo, TheRingFollowsTheRateSoEveryPageDelayFits) {
    // 2000 ms of stereo is the whole ring at any rate: the tap reads each frame just before it
    // is overwritten. 0.01 ms is below one frame and plays one frame behind.
    for (const int rate : {44100, 48000, 96000, 192000}) {
        auto effect = Echo(2000.0f, 100.0f, 0.0f, rate);
        // Two seconds of two channels is 4 x rate floats, for example 192000 at 48 kHz.
        EXPECT_EQ(effect->ring().fields().ringLength, 4 * rate);
        const long frames = 2L * rate;
        auto buffer = Impulse(2 * (frames + 10), 2, 0.5f, 3);
        RunBuffer(*effect, buffer, 2);
        EXPECT_EQ(FirstAbove(buffer, 1e-6f), 2 * (frames + 3)) << rate;

        effect = Echo(0.01f, 100.0f, 0.0f, rate);
        buffer = Impulse(20, 2, 0.5f, 3);
        RunBuffer(*effect, buffer, 2);
        EXPECT_EQ(FirstAbove(buffer, 1e-6f), 2 * 4) << rate;
    }
}

TEST(Echo, OutsideDelaysTakeTheZeroPathOrTheWholeRing) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Row {
        float delayMs;
        long frames;  // the echo's distance, mono at 48 kHz
    };
    // In mono the ring of 4 x 48000 floats holds 192000 frames, so a huge delay ends up at 4 s,
    // twice what stereo can reach.
    const Row rows[] = {{kNaN, 1}, {-1e9f, 1}, {-kInf, 1}, {1e9f, 192000}, {kInf, 192000}};
    for (const Row& row : rows) {
        // As the reset's delay ...
        auto effect = Echo(row.delayMs, 100.0f, 0.0f, 48000);
        auto buffer = Impulse(200000, 1);
        RunBuffer(*effect, buffer, 1);
        EXPECT_EQ(FirstAbove(buffer, 1e-6f), row.frames) << row.delayMs;
        // ... and as a request while streaming.
        effect = Echo(100.0f, 100.0f, 50.0f, 48000);
        effect->controls().SetDelay(row.delayMs);
        // 400000 samples are more than two turns of the 192000-float ring, so the new delay gets
        // to read stored signal, not just initial silence.
        std::vector<float> noise = test::Sine(400000, 1000.0, 48000, 0.5);
        RunBuffer(*effect, noise, 1);
        // Stored samples stay within [-1, 1]; an equal-power crossfade of two reaches sqrt(2).
        EXPECT_LE(test::MaxAbs(noise), 1.4143) << row.delayMs;
    }
}

TEST(Echo, OneBadInputSampleLeavesNoNaNInTheLoop) {
    // Full feedback makes the loop of 441 samples repeat without decay, so a NaN that was stored
    // would come back on every pass of the 20000 samples.
    auto effect = Echo(10.0f, 50.0f, 100.0f, 44100);
    auto buffer = test::Sine(20000, 300.0, 44100, 0.5);
    buffer[5] = std::numeric_limits<float>::quiet_NaN();
    buffer[6] = std::numeric_limits<float>::infinity();
    RunBuffer(*effect, buffer, 1);
    for (long i = 7; i < 20000; ++i) ASSERT_TRUE(std::isfinite(buffer[i])) << i;
}

TEST(Echo, FullFeedbackStaysBoundedAndLoudInputIsClampedInTheRing) {
    auto effect = Echo(5.0f, 100.0f, 100.0f, 44100);
    std::vector<float> buffer(44100, 0.0f);
    buffer[0] = 2.0f;
    RunBuffer(*effect, buffer, 1);
    // 5 ms is 220.5 samples, truncated to 220. The input of 2 was stored as 1, and feedback 1
    // keeps it there: the last echo checked is at 200 x 220 = 44000.
    EXPECT_EQ(buffer[220], 1.0f);
    EXPECT_EQ(buffer[44099 - 44099 % 220], 1.0f);
    EXPECT_LE(test::MaxAbs(buffer), 1.0);

    effect = Echo(5.0f, 50.0f, 0.0f, 44100);
    std::vector<float> loud{2.0f, 0.0f};
    RunBuffer(*effect, loud, 2);
    // The dry path is not clamped: 2 x 0.5 gives 1, where a clamped input would give 0.5.
    EXPECT_FLOAT_EQ(loud[0], 1.0f);
}

TEST(Echo, SameOutputForEveryBufferSplit) {
    const auto source = test::Interleave(test::Sine(30000, 440.0, 44100, 0.4),
                                         test::Sine(30000, 660.0, 44100, 0.4));
    // Every run needs a fresh effect, since the ring keeps its contents between buffers. At 120
    // ms, or 5292 frames, several repeats fall within the 30000 frames.
    auto make = [] { return Echo(120.0f, 50.0f, 60.0f, 44100); };
    auto process = [](EchoDsp& effect, auto* data, long bytes) {
        effect.Process(data, bytes, dsp::PcmLayout{2, static_cast<int>(sizeof(*data))}, 1.0, 1.0);
    };
    test::ExpectSameOutputForEverySplit<float>(source, make, process);
    test::ExpectSameOutputForEverySplit<std::int16_t>(source, make, process);
}

}  // namespace
}  // namespace corvane::echo
