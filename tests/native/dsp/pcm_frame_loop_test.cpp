#include "dsp/pcm_frame_loop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "dsp/level_gain_table.h"

namespace corvane::dsp {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Passes frames through and records what it was given.
struct RecordingKernel {
    // Samples in order of arrival. A stereo frame adds left and then right, so the record matches
    // the buffer's interleaved order for one or two channels.
    std::vector<float> seen;
    int monoFrames = 0;
    int stereoFrames = 0;

    float Mono(float x) {
        ++monoFrames;
        seen.push_back(x);
        return x;
    }
    void Stereo(float& l, float& r) {
        ++stereoFrames;
        seen.push_back(l);
        seen.push_back(r);
    }
};

// Replaces every result by one value.
struct ConstantKernel {
    // The input is ignored, so the buffer's old contents cannot influence what is written back.
    float value;
    float Mono(float) const { return value; }
    void Stereo(float& l, float& r) const { l = r = value; }
};

// Gives its input back and says so.
struct PassingKernel {
    float Mono(float x) const { return x; }
    void Stereo(float&, float&) const {}
    bool PassedInput() const { return true; }
};

template <class Sample, class Kernel>
void RunLoop(std::vector<Sample>& buffer, int channels, Kernel& kernel, double gainL = 1.0,
             double gainR = 1.0, const FrameLoopSettings& settings = {}) {
    // The loop takes its length in bytes, not samples or frames, and the sample type fixes the
    // width. The buffer is overwritten with the result.
    PcmFrameLoop(buffer.data(), static_cast<long>(buffer.size() * sizeof(Sample)),
                 PcmLayout{channels, static_cast<int>(sizeof(Sample))}, gainL, gainR, kernel,
                 settings);
}

TEST(PcmFrameLoop, Pcm16RoundTripAtUnitGainLosesHalfAStepTowardZero) {
    struct Row {
        std::int16_t in;
        std::int16_t out;
    };
    // Input is divided by 32768 and output multiplied by 32767.5, then truncated toward zero. So
    // 16384 becomes 0.5 and then 16383.75, stored as 16383, and 1 becomes 0.99998, stored as 0.
    const Row rows[] = {{-32768, -32767}, {32767, 32766}, {0, 0},   {1, 0},
                        {-1, 0},          {16384, 16383}, {-2, -1}, {100, 99}};
    for (const int channels : {1, 2}) {
        for (const auto& row : rows) {
            std::vector<std::int16_t> buffer(channels, row.in);
            RecordingKernel kernel;
            RunLoop(buffer, channels, kernel);
            for (const auto v : buffer) {
                EXPECT_EQ(v, row.out) << row.in << " on " << channels << " channel(s)";
            }
        }
    }
}

// A non-finite result is written as 0 in both widths, and a float result below 1e-30 in
// magnitude as 0; finite normal results pass (float unclipped, 16-bit saturating).
// A kernel that passes its input leaves a channel at unit level as it came, where the round trip
// would lose half a step; at another level the sample is converted as ever.
TEST(PcmFrameLoop, PassedInputAtUnitLevelKeepsTheSampleBitForBit) {
    PassingKernel kernel;
    const std::vector<std::int16_t> pcm = {-32768, 32767, 1, -2, 100, 16384};
    for (const int channels : {1, 2}) {
        std::vector<std::int16_t> buffer = pcm;
        RunLoop(buffer, channels, kernel);
        EXPECT_EQ(buffer, pcm) << channels << " channel(s)";
    }
    std::vector<std::int16_t> halfRight = pcm;
    RunLoop(halfRight, 2, kernel, 1.0, 0.5);
    EXPECT_EQ(halfRight, (std::vector<std::int16_t>{-32768, 16383, 1, 0, 100, 8191}));

    const std::vector<float> floats = {0.25f, 1e-38f, 3.0f, kNaN, -kInf, -0.5f};
    std::vector<float> buffer = floats;
    RunLoop(buffer, 2, kernel);
    EXPECT_EQ(buffer, (std::vector<float>{0.25f, 1e-38f, 3.0f, 0.0f, 0.0f, -0.5f}));
}

// A non-finite result is written as 0 in both widths, and a float result below 1e-30 in
// magnitude as 0; finite normal results pass (float unclipped, 16-bit saturating).
TEST(PcmFrameLoop, WriteBackSaturatesSixteenBitAndGuardsFloat) {
    struct Row {
        float result;
        std::int16_t pcm16;
        float written;
    };
    // In 16 bits, 2.0 saturates at 32767, while -1.00002 scales to about -32768.2 and truncates to
    // -32768. The float limit is exclusive: 1e-30 passes unchanged, -9.9e-31 does not.
    const Row rows[] = {
        {2.0f, 32767, 2.0f},    {-2.0f, -32768, -2.0f}, {1.0f, 32767, 1.0f},
        {-1.0f, -32767, -1.0f}, {kNaN, 0, 0.0f},        {kInf, 0, 0.0f},
        {-kInf, 0, 0.0f},       {0.5f, 16383, 0.5f},    {-1.00002f, -32768, -1.00002f},
        {3e38f, 32767, 3e38f},  {1e-30f, 0, 1e-30f},    {-9.9e-31f, 0, 0.0f},
        {-8.4e-45f, 0, 0.0f},   {0.0f, 0, 0.0f}};
    for (const auto& row : rows) {
        ConstantKernel kernel{row.result};
        // The starting values 123 here and 0.25 below differ from the expected zeros, so a sample
        // that was skipped rather than written as 0 would show.
        std::vector<std::int16_t> pcm(2, 123);
        RunLoop(pcm, 2, kernel);
        EXPECT_EQ(pcm[0], row.pcm16) << row.result;
        EXPECT_EQ(pcm[1], row.pcm16) << row.result;
        std::vector<float> floats(2, 0.25f);
        RunLoop(floats, 2, kernel);
        // Comparing bytes tells 0.0 from -0.0, which == treats as equal. The small negative
        // results must therefore come back as positive zero.
        EXPECT_EQ(std::memcmp(&floats[0], &row.written, sizeof(float)), 0) << row.result;
        EXPECT_EQ(std::memcmp(&floats[1], &row.written, sizeof(float)), 0) << row.result;
    }
}

// A result too large for the gain at the output becomes infinite there and is written as 0.
TEST(PcmFrameLoop, OverflowAtTheOutputGainIsWrittenAsZero) {
    ConstantKernel kernel{3e38f};
    std::vector<float> floats(2, 0.0f);
    // 3e38 * 8 passes the float maximum on the left only. The right channel, at gain 1, keeps its
    // 3e38, so the guard acts on single samples and not on whole frames.
    RunLoop(floats, 2, kernel, 8.0, 1.0,
            FrameLoopSettings{.levelPlacement = LevelPlacement::kAtOutput});
    EXPECT_EQ(floats, (std::vector<float>{0.0f, 3e38f}));
}

TEST(PcmFrameLoop, NonFiniteFloatInputEntersAsZero) {
    for (const int channels : {1, 2}) {
        std::vector<float> floats{kNaN, kInf, -kInf, 0.5f};
        RecordingKernel kernel;
        RunLoop(floats, channels, kernel);
        // A replaced sample arrives as 1e-25 and not 0 because the denormal offset is added after
        // the replacement. Adding it to 0.5 changes nothing at float precision.
        EXPECT_EQ(kernel.seen, (std::vector<float>{1e-25f, 1e-25f, 1e-25f, 0.5f}));
    }
}

// The biquad family forms the 16-bit product in double: a result whose float product rounds up
// to the next integer truncates one step lower in double.
TEST(PcmFrameLoop, SixteenBitProductInDoubleWhenAsked) {
    const float y = 0x1.080108p-10f;
    // These two asserts establish the premise: the float product rounds up to exactly 33, while
    // the double product stays just below. Without both, the results 33 and 32 would not tell the
    // two settings apart.
    ASSERT_EQ(y * 32767.5f, 33.0f);
    ASSERT_LT(double(y) * 32767.5, 33.0);
    ConstantKernel kernel{y};
    std::vector<std::int16_t> inFloat(1), inDouble(1);
    RunLoop(inFloat, 1, kernel);
    RunLoop(inDouble, 1, kernel, 1.0, 1.0, FrameLoopSettings{.writeBack = Arithmetic::kDouble});
    EXPECT_EQ(inFloat[0], 33);
    EXPECT_EQ(inDouble[0], 32);
}

TEST(PcmFrameLoop, OutputScaleAndDenormalOffsetAreSettings) {
    ConstantKernel half{0.5f};
    std::vector<std::int16_t> pcm(1);
    // 0.5 * 32768 is exactly 16384; the default scale would give 16383.75 and store 16383.
    RunLoop(pcm, 1, half, 1.0, 1.0, FrameLoopSettings{.outputScale = 32768.0f});
    EXPECT_EQ(pcm[0], 16384);

    RecordingKernel silence;
    std::vector<float> zeros(2, 0.0f);
    RunLoop(zeros, 2, silence);
    // By default silence reaches the kernel as 1e-25, a normal float, so a recursive kernel is not
    // fed exact zeros. Setting the offset to 0.0 turns this off.
    EXPECT_EQ(silence.seen, (std::vector<float>{1e-25f, 1e-25f}));
    RecordingKernel noOffset;
    std::vector<float> moreZeros(2, 0.0f);
    RunLoop(moreZeros, 2, noOffset, 1.0, 1.0, FrameLoopSettings{.denormalOffset = 0.0});
    EXPECT_EQ(noOffset.seen, (std::vector<float>{0.0f, 0.0f}));
}

TEST(PcmFrameLoop, MonoWriteBiasRoundsSixteenBitMonoOnly) {
    const FrameLoopSettings biased{.outputScale = 32768.0f, .monoWriteBias = 0.5f};
    struct Case {
        int channels;
        float y;
        std::int16_t expected;
    };
    // The bias is added after scaling and before truncation: -0.5 gives -16384 + 0.5 = -16383.5,
    // stored as -16383 in mono, while stereo stores -16384. For 1.0 the sum is 32768.5, which
    // still saturates to 32767.
    for (const Case c : {Case{1, 0.5f, 16384}, Case{1, -0.5f, -16383}, Case{1, 0.25f / 32768, 0},
                         Case{2, 0.5f, 16384}, Case{2, -0.5f, -16384}, Case{1, 1.0f, 32767}}) {
        ConstantKernel kernel{c.y};
        std::vector<std::int16_t> pcm(c.channels);
        RunLoop(pcm, c.channels, kernel, 1.0, 1.0, biased);
        EXPECT_EQ(pcm[0], c.expected) << c.channels << " channels, " << c.y;
    }
    ConstantKernel kernel{0.5f};
    std::vector<float> asFloat(1);
    // The float path ignores both the output scale and the bias, so 0.5 comes back unchanged.
    RunLoop(asFloat, 1, kernel, 1.0, 1.0, biased);
    EXPECT_EQ(asFloat[0], 0.5f);
}

TEST(PcmFrameLoop, LevelGainScalesTheInputByDefaultAndTheOutputWhenAsked) {
    const LevelGainTable table;
    const double gainL = table.Gain(-6.0f);
    const double gainR = table.Gain(6.0f);
    const float expectL = static_cast<float>(gainL * 0.5);
    const float expectR = static_cast<float>(gainR * 0.5);

    std::vector<float> atInput{0.5f, 0.5f};
    RecordingKernel inputKernel;
    RunLoop(atInput, 2, inputKernel, gainL, gainR);
    // With the gain at the input, the kernel already sees scaled samples: about 0.2506 on the left
    // and 0.9976 on the right.
    EXPECT_EQ(inputKernel.seen, (std::vector<float>{expectL, expectR}));
    EXPECT_EQ(atInput, (std::vector<float>{expectL, expectR}));

    std::vector<float> atOutput{0.5f, 0.5f};
    RecordingKernel outputKernel;
    RunLoop(atOutput, 2, outputKernel, gainL, gainR,
            FrameLoopSettings{.levelPlacement = LevelPlacement::kAtOutput});
    // With the gain at the output, the kernel sees the raw 0.5. The buffer ends up the same in
    // both placements because this kernel is linear; one that shapes or limits its input would
    // give different results.
    EXPECT_EQ(outputKernel.seen, (std::vector<float>{0.5f, 0.5f}));
    EXPECT_EQ(atOutput, (std::vector<float>{expectL, expectR}));

    // The mono channel takes the left level.
    std::vector<float> mono{0.5f, 0.5f};
    RecordingKernel monoKernel;
    RunLoop(mono, 1, monoKernel, gainL, gainR);
    // Two mono frames, both scaled by the left gain; the right gain is not used.
    EXPECT_EQ(mono, (std::vector<float>{expectL, expectL}));
}

TEST(PcmFrameLoop, SixteenBitFactorIsFoldedPerBuffer) {
    const LevelGainTable table;
    for (const float level : {-18.0f, -3.0f, 0.0f, 5.0f, 18.0f}) {
        const double gain = table.Gain(level);
        std::vector<std::int16_t> pcm{-32768, 32767};
        RecordingKernel kernel;
        RunLoop(pcm, 2, kernel, gain, gain);
        // Level gain and 1/32768 are combined and rounded to float once, then multiplied with the
        // sample in double. The comparison is exact, so applying the two factors separately to a
        // sample could differ in the last bit.
        const float factor = static_cast<float>(gain * (1.0 / 32768.0));
        EXPECT_EQ(kernel.seen[0], static_cast<float>(-32768.0 * factor + 1e-25)) << level;
        EXPECT_EQ(kernel.seen[1], static_cast<float>(32767.0 * factor + 1e-25)) << level;
    }
}

// Buffers with guard bytes on both sides; only whole frames inside may change.
TEST(PcmFrameLoop, WalksWholeFramesOnlyAndNeverLeavesTheBuffer) {
    constexpr int kGuard = 16;
    constexpr unsigned char kCanary = 0xA5;
    for (const int channels : {1, 2}) {
        for (const int width : {2, 4}) {
            const int frameBytes = channels * width;
            for (int extra = 0; extra < frameBytes; ++extra) {
                // Three whole frames plus a remainder smaller than one frame. For 16-bit stereo
                // that is 12 to 15 bytes, and the bytes past the twelfth must stay untouched.
                const long length = 3 * frameBytes + extra;
                std::vector<unsigned char> memory(length + 2 * kGuard, kCanary);
                ConstantKernel kernel{0.25f};
                PcmFrameLoop(memory.data() + kGuard, length, PcmLayout{channels, width}, 1.0, 1.0,
                             kernel);
                // The remainder bytes count as unwalked along with the guards, so the canary check
                // covers them too.
                const size_t walkedEnd = kGuard + 3 * frameBytes;
                for (size_t i = 0; i < memory.size(); ++i) {
                    const bool walked = i >= kGuard && i < walkedEnd;
                    if (!walked) {
                        EXPECT_EQ(memory[i], kCanary)
                            << channels << "x" << width << " +" << extra << " byte " << i;
                    }
                }
                // Both views are copied out with memcpy, which reads raw bytes without alignment
                // or aliasing trouble. The one that matches the width is then checked.
                float firstFloat;
                std::int16_t firstPcm;
                std::memcpy(&firstFloat, memory.data() + kGuard, sizeof firstFloat);
                std::memcpy(&firstPcm, memory.data() + kGuard, sizeof firstPcm);
                if (width == 4) {
                    EXPECT_EQ(firstFloat, 0.25f);
                } else {
                    // 0.25 * 32767.5 = 8191.875, truncated.
                    EXPECT_EQ(firstPcm, 8191);
                }
            }
        }
    }
}

TEST(PcmFrameLoop, WalksNothingForEmptyLengthsAndOtherLayouts) {
    struct Row {
        long length;
        PcmLayout layout;
    };
    // The rows cover zero and negative lengths, channel counts other than 1 and 2, and widths
    // other than 2 and 4 bytes. In all of them the buffer must stay as it was and the kernel must
    // not be called.
    const Row rows[] = {{0, {2, 2}},  {-8, {2, 2}}, {-1, {1, 4}}, {32, {0, 2}}, {32, {3, 2}},
                        {32, {6, 4}}, {32, {2, 1}}, {32, {2, 3}}, {32, {1, 8}}, {32, {-1, 2}}};
    for (const auto& row : rows) {
        std::vector<unsigned char> memory(32, 0x5A);
        RecordingKernel kernel;
        PcmFrameLoop(memory.data(), row.length, row.layout, 1.0, 1.0, kernel);
        EXPECT_EQ(memory, std::vector<unsigned char>(32, 0x5A))
            << row.length << " bytes, " << row.layout.channels << "x" << row.layout.bytesPerSample;
        EXPECT_EQ(kernel.monoFrames + kernel.stereoFrames, 0);
    }
    RecordingKernel kernel;
    // A null buffer is refused even with a valid length and layout.
    PcmFrameLoop(nullptr, 64, PcmLayout{2, 2}, 1.0, 1.0, kernel);
    EXPECT_EQ(kernel.stereoFrames, 0);
}

}  // namespace
}  // namespace corvane::dsp
