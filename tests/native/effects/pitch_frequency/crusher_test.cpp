/*
 * Tests a sample-and-hold bit crusher, partly by running audio through a whole CrusherDsp and
 * partly by calling HeldWord and ReducedSample with table rows. Together they show the path of a
 * sample: the float is held for a number of frames, HeldWord turns it into a 16-bit word, and
 * ReducedSample cuts that word to the bit depth. The hold position and the held sample are state
 * that carries over from one Process call to the next. Float results are compared exactly, which
 * works because scaling by 32768 loses nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "crusher_dsp.h"
#include "test_support.h"

namespace corvane::crusher {
namespace {

using test::RunBuffer;

std::unique_ptr<CrusherDsp> Crusher(float bits, float rate) {
    auto effect = std::make_unique<CrusherDsp>();
    effect->controls().SetBitDepth(bits);
    effect->controls().SetRate(rate);
    effect->Prepare(44100);
    effect->Reset();
    return effect;
}

// A float ramp whose every sample differs from the one before, stereo (right = -left).
std::vector<float> Ramp(long frames) {
    std::vector<float> out(2 * frames);
    for (long i = 0; i < frames; ++i) {
        // Starting at i + 1 keeps frame 0 nonzero, so the silence before the first take cannot be
        // mistaken for a held frame 0. The ramp climbs by half a 16-bit step per frame.
        out[2 * i] = static_cast<float>(i + 1) / 65536.0f;
        out[2 * i + 1] = -out[2 * i];
    }
    return out;
}

TEST(Crusher, HoldsEachSampleForItsHoldAndIsSilentUntilTheFirstTake) {
    struct Row {
        float rate;
        long firstTake;
        long period;
    };
    // Hold = 32000 / Rate frames as a float: 999.99994 at 32 Hz, 4 at 8000, 1 at 32000.
    const Row rows[] = {{32.0f, 1000, 1000}, {8000.0f, 4, 4}, {32000.0f, 1, 1}, {16000.0f, 2, 2}};
    for (const auto& row : rows) {
        const auto effectOwner = Crusher(16.0f, row.rate);
        CrusherDsp& effect = *effectOwner;
        // The silent stretch plus five full holds: 6000 frames at 32 Hz, 24 at 8000.
        const long frames = 5 * row.period + row.firstTake;
        std::vector<float> buffer = Ramp(frames);
        const std::vector<float> input = buffer;
        // Uneven chunks put call borders inside the longer holds, so a count or sample lost
        // between Process calls would show.
        test::ProcessInChunks(buffer, 2, std::vector<long>{7, 1, 333},
                              [&](float* data, long bytes) {
                                  effect.Process(data, bytes, dsp::PcmLayout{2, 4}, 1.0, 1.0);
                              });
        for (long i = 0; i < frames; ++i) {
            if (i < row.firstTake) {
                ASSERT_EQ(buffer[2 * i], 0.0f) << row.rate << " frame " << i;
                continue;
            }
            // The integer division rounds down to the start of the current hold. At 8000 Hz frame
            // 10 gives 4 + 6 / 4 * 4 = 8, so frames 8 to 11 repeat input frame 8.
            const long taken = row.firstTake + (i - row.firstTake) / row.period * row.period;
            // 16 bits keep every word: the held input as a multiple of 1/32768.
            const float expected = std::trunc(input[2 * taken] * 32768.0f) / 32768.0f;
            ASSERT_EQ(buffer[2 * i], expected) << row.rate << " frame " << i;
            // Truncation is symmetric around zero: input frame 4 is 5 / 65536, or 2.5 words,
            // giving 2 on the left and -2 on the right. Rounding down would give -3 there.
            ASSERT_EQ(buffer[2 * i + 1], -expected) << row.rate << " frame " << i;
        }
    }
}

TEST(Crusher, WordLengthReduction) {
    struct Row {
        std::int16_t word;
        float bits;
        float expectedWord;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A whole depth n rounds down to a multiple of 2^(16 - n): at 8 bits the step is 256, so 1000
    // gives 3 x 256 and -1000 gives -4 x 256. A fractional depth blends its two neighbours: 20000
    // at 1.5 bits lies halfway between 0 (1 bit) and 16384 (2 bits). Depths above 16 and NaN keep
    // the word; 0 and below give 0.
    const Row rows[] = {
        {1000, 8.0f, 768.0f},       {-1000, 8.0f, -1024.0f},  {1000, 1.0f, 0.0f},
        {-1, 1.0f, -32768.0f},      {20000, 1.5f, 8192.0f},   {12345, 16.0f, 12345.0f},
        {-12345, 16.0f, -12345.0f}, {12345, 16.5f, 12345.0f}, {12345, 100.0f, 12345.0f},
        {12345, nan, 12345.0f},     {12345, 0.0f, 0.0f},      {12345, -3.0f, 0.0f},
        {12345, 15.5f, 12344.5f},   {32767, 0.5f, 0.0f},      {-32768, 0.5f, -16384.0f},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ReducedSample(row.word, row.bits), row.expectedWord / 32768.0f)
            << row.word << " at " << row.bits << " bits";
    }
}

TEST(Crusher, HeldWordWrapsPastSixteenBitsAndZeroesWhatNoIntegerHolds) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Row {
        float held;
        std::int16_t word;
    };
    // Full scale 1.0 is word 32768, one past the largest 16-bit value, so it turns into -32768
    // instead of saturating; 1.5 is 49152 - 65536 = -16384.
    const Row rows[] = {
        {1000.0f / 32768.0f, 1000},
        {-0.5f, -16384},
        {1.0f, -32768},
        {-1.0f, -32768},
        {1.5f, -16384},
        // 98305 = 0x18001: the low 16 bits 0x8001.
        {3.0f + 1.0f / 32768.0f, -32767},
        // 1e6 x 32768 = 500000 x 65536: the low 16 bits are 0.
        {1e6f, 0},
        {-1e30f, 0},
        {inf, 0},
        {-inf, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& row : rows) EXPECT_EQ(HeldWord(row.held), row.word) << row.held;
}

TEST(Crusher, SixteenBitPathAndLevelsAtTheOutput) {
    const auto effectOwner = Crusher(8.0f, 32000.0f);
    CrusherDsp& effect = *effectOwner;
    // Frame 0 is silent (the first take is at frame 1); then 1000 -> 768 and -1000 -> -1024,
    // written through 32767.5 and the output gains (-1024 / 32768 x 32767.5 x 2 = -2047.94).
    std::vector<std::int16_t> buffer{500, -500, 1000, -1000, 1000, -1000};
    RunBuffer(effect, buffer, 2, 1.0, 2.0);
    EXPECT_EQ(buffer, (std::vector<std::int16_t>{0, 0, 767, -2047, 767, -2047}));

    const auto monoOwner = Crusher(16.0f, 32000.0f);
    CrusherDsp& mono = *monoOwner;
    // Gain 4 takes 30000 far out of range, and the output stage saturates where the held word
    // would wrap. The second gain would leave about 7500, so mono has to use the first.
    std::vector<std::int16_t> loud{30000, 30000, -30000};
    RunBuffer(mono, loud, 1, 4.0, 0.25);
    EXPECT_EQ(loud, (std::vector<std::int16_t>{0, 32767, -32768}));
}

TEST(Crusher, FloatFullScaleWrapsAndHugeOrNaNSamplesFinish) {
    const auto effectOwner = Crusher(16.0f, 32000.0f);
    CrusherDsp& effect = *effectOwner;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<float> buffer{0.0f, 0.0f, 1.0f, 0.5f, 1e6f, nan, 1e38f, -1e38f};
    RunBuffer(effect, buffer);
    EXPECT_EQ(buffer[2], -1.0f);
    EXPECT_EQ(buffer[3], 0.5f);
    EXPECT_EQ(buffer[4], 0.0f);
    for (const float v : buffer) EXPECT_TRUE(std::isfinite(v));
}

TEST(Crusher, ConstructorProcessesAtFourBitsWithAHoldOfTen) {
    CrusherDsp effect;
    effect.Prepare(44100);
    std::vector<float> buffer = Ramp(25);
    const std::vector<float> input = buffer;
    RunBuffer(effect, buffer);
    for (long i = 0; i < 25; ++i) {
        // Expects silence for frames 0 to 9, input frame 10 for 10 to 19 and input frame 20 for
        // the rest. No control is set and Reset is not called, so the constructor values are what
        // acts.
        const float held = i < 10 ? 0.0f : input[2 * (i < 20 ? 10 : 20)];
        EXPECT_EQ(buffer[2 * i], ReducedSample(HeldWord(held), 4.0f)) << i;
    }
}

}  // namespace
}  // namespace corvane::crusher
