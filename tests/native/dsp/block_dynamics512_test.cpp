/*
 * Drives the stage frame by frame with small law objects that supply the gains and record how they
 * are called. Two 512-frame buffers, kA and kB, run 256 frames apart; each calls the law when it
 * completes, and the output blends both under the window, 512 frames late. The tests follow from
 * that layout: the delay, the completion times, the blend of gains and the state after Reset.
 */
#include "dsp/block_dynamics512.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

namespace corvane::dsp {
namespace {

// Gain 1 at every completion; records which buffer completed after which input frame.
struct RecordingLaw {
    // RunStage sets this before each step, so a completion is logged with the frame that caused
    // it.
    long frame = 0;
    std::vector<std::pair<BlockBuffer, long>> completions;
    std::vector<float> peaks;
    float gain = 1.0f;

    float operator()(BlockBuffer buffer, float peak, double& envelope) {
        completions.emplace_back(buffer, frame);
        peaks.push_back(peak);
        // Turns the envelope into a count of completions, which shows that each buffer keeps its
        // own.
        envelope += 1.0;
        return gain;
    }
};

// Takes a count of samples, so stereo callers multiply by the channels. Dividing by 2^31 keeps
// values within -1 to 1, and a given seed repeats the same sequence.
std::vector<float> Noise(long samples, std::uint32_t seed) {
    std::vector<float> out(samples);
    for (float& v : out) {
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<float>(static_cast<std::int32_t>(seed)) / 2147483648.0f;
    }
    return out;
}

// Runs the stage over interleaved frames with the law, in place.
void RunStage(BlockDynamics512<double>& stage, std::vector<float>& x, int channels,
              RecordingLaw& law) {
    const long frames = static_cast<long>(x.size()) / channels;
    for (long f = 0; f < frames; ++f) {
        law.frame = f;
        if (channels == 1) {
            x[f] = stage.Mono(x[f], law);
        } else {
            stage.Stereo(x[2 * f], x[2 * f + 1], law);
        }
    }
}

TEST(BlockDynamics512, UnitLawIsAPure512FrameDelayInMonoAndStereo) {
    for (const int channels : {1, 2}) {
        auto stage = std::make_unique<BlockDynamics512<double>>(3.14159);
        RecordingLaw law;
        const std::vector<float> input = Noise(channels * 5000L, 7);
        std::vector<float> x = input;
        RunStage(*stage, x, channels, law);
        for (long i = 0; i < channels * 512L; ++i) ASSERT_EQ(x[i], 0.0f) << channels << " " << i;
        double worst = 0.0;
        for (size_t i = channels * 512; i < x.size(); ++i) {
            // The data is interleaved, so a delay of 512 frames is 1024 samples in stereo.
            worst = std::fmax(worst, std::fabs(x[i] - input[i - channels * 512]));
        }
        // The two window weights of a frame add up to 1 only within the precision of 3.14159 and
        // of float, so the delayed signal is compared with a tolerance.
        EXPECT_LT(worst, 2.5e-6) << "channels " << channels;
    }
}

TEST(BlockDynamics512, BuffersCompleteInTurnEvery256FramesWithAPeakOverBothChannels) {
    auto stage = std::make_unique<BlockDynamics512<double>>(3.14159);
    RecordingLaw law;
    std::vector<float> x(2 * 1300, 0.0f);
    x[2 * 100 + 1] = -0.75f;  // right channel, in A's first block and B's first half block
    x[2 * 700] = 0.5f;        // left channel, in A's second block and B's second block
    RunStage(*stage, x, 2, law);
    using enum BlockBuffer;
    // B starts half full and completes after frame 255, A after frame 511, and from then on they
    // alternate.
    const std::vector<std::pair<BlockBuffer, long>> expected{
        {kB, 255}, {kA, 511}, {kB, 767}, {kA, 1023}, {kB, 1279}};
    EXPECT_EQ(law.completions, expected);
    // Frame 100 lies in B's block ending at 255 and A's ending at 511, so both report 0.75 without
    // its sign. Frame 700 lies in the next two, and B's block from 768 to 1279 is silent.
    EXPECT_EQ(law.peaks, (std::vector<float>{0.75f, 0.75f, 0.5f, 0.5f, 0.0f}));
    EXPECT_EQ(stage->envelope(kA), 2.0);
    EXPECT_EQ(stage->envelope(kB), 3.0);
    // 1300 frames leave A at 276 and B, half a block ahead, at 20.
    EXPECT_EQ(stage->position(kA), 1300 % 512);
    EXPECT_EQ(stage->position(kB), (1300 + 256) % 512);
}

// A's k-th block gets 1 + k, B's m-th block 0.5 + 0.1 m.
struct CountingLaw {
    int completedA = 0, completedB = 0;
    float operator()(BlockBuffer buffer, float, float&) {
        if (buffer == BlockBuffer::kA) return 1.0f + static_cast<float>(completedA++);
        return 0.5f + 0.1f * static_cast<float>(completedB++);
    }
};

TEST(BlockDynamics512, EachFrameCarriesTheWindowCrossfadeOfItsTwoBlocksGains) {
    auto stage = std::make_unique<BlockDynamics512<float>>(std::numbers::pi);
    CountingLaw law;
    const SinSquaredWindow& w = stage->window();
    for (long t = 0; t < 4000; ++t) {
        const float y = stage->Mono(1.0f, law);
        // The first 512 outputs come from the empty buffers, before any input emerges.
        if (t < 512) continue;
        // Input frame s lies in A's block s / 512 and in B's block (s + 256) / 512.
        const long s = t - 512;
        // At t = 1000, s is 488: A's block 0 has gain 1 and B's block 1 has gain 0.6, weighted by
        // w[488] and w[232].
        const float gainA = 1.0f + static_cast<float>(s / 512);
        const float gainB = 0.5f + 0.1f * static_cast<float>((s + 256) / 512);
        const float expected = w[s % 512] * gainA + w[(s + 256) % 512] * gainB;
        ASSERT_NEAR(y, expected, 1e-5f) << t;
    }
    // The counter has already moved past the last gain given: 4000 frames complete A seven times,
    // so the gain is 7.
    EXPECT_EQ(stage->gain(BlockBuffer::kA), 1.0f + static_cast<float>(law.completedA - 1));
}

TEST(BlockDynamics512, ResetEmptiesTheBuffersAndRestartsTheDelay) {
    auto stage = std::make_unique<BlockDynamics512<double>>(3.14159);
    RecordingLaw law;
    // Differs from the initial gain of 1, so the check after Reset can tell whether the gain was
    // restored.
    law.gain = 0.5f;
    std::vector<float> x = Noise(2000, 3);
    RunStage(*stage, x, 1, law);
    stage->Reset();
    EXPECT_EQ(stage->position(BlockBuffer::kA), 0);
    EXPECT_EQ(stage->position(BlockBuffer::kB), 256);
    EXPECT_EQ(stage->envelope(BlockBuffer::kB), 0.0);
    EXPECT_EQ(stage->gain(BlockBuffer::kB), 1.0f);
    EXPECT_EQ(stage->peak(BlockBuffer::kA), 0.0f);
    // 1024 samples in two channels are 512 frames, exactly the delay, so any sample left from the
    // mono run would show up here.
    std::vector<float> y = Noise(1024, 5);
    RunStage(*stage, y, 2, law);
    for (const float v : y) ASSERT_EQ(v, 0.0f);
}

}  // namespace
}  // namespace corvane::dsp
