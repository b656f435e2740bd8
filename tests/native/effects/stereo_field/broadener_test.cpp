/*
 * Checks an effect that splits stereo into mid and side, high-passes the side, scales it by a
 * gliding level and recombines the two. Controls take hold gradually as stereo frames are
 * processed. Reset jumps the filter coefficients to their targets but leaves the side level where
 * the glide had brought it. Tests that need settled output therefore either call Reset first or
 * look only at a later part of the buffer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "broadener_dsp.h"
#include "test_support.h"

namespace corvane::broadener {
namespace {

constexpr int kRate = 44100;
constexpr dsp::PcmLayout kStereoFloat{2, 4};

// One buffer as the filter's Transform runs it.
template <class Sample>
void RunBuffer(BroadenerDsp& effect, Sample* data, long bytes, int channels = 2, double gainL = 1.0,
               double gainR = 1.0) {
    // The byte count covers all channels together, so one stereo float frame is 8 bytes.
    effect.BeginBuffer();
    effect.Process(data, bytes, dsp::PcmLayout{channels, static_cast<int>(sizeof(Sample))}, gainL,
                   gainR);
}

template <class Sample>
void RunBuffer(BroadenerDsp& effect, std::vector<Sample>& buffer, int channels = 2) {
    RunBuffer(effect, buffer.data(), static_cast<long>(buffer.size() * sizeof(Sample)), channels);
}

TEST(Broadener, StartsAtSixHundredHertzWithCoefficientsAtTheTargets) {
    BroadenerDsp effect;
    const BroadenerState& s = effect.state();
    const dsp::ButterworthDesign d = dsp::ButterworthCutBelow(600.0f, kRate);
    EXPECT_EQ(s.highPass.target.alpha, d.alpha);
    EXPECT_EQ(s.highPass.smoothed.gamma, d.gamma);
    // The feed-forward coefficients are alpha times 1, -2, 1. They sum to zero, which is what
    // makes the filter block 0 Hz.
    EXPECT_EQ(s.highPass.a0, d.alpha);
    EXPECT_EQ(s.highPass.a1, -2.0f * d.alpha);
    EXPECT_EQ(s.highPass.b1, d.gamma);
    EXPECT_EQ(s.highPass.b2, -d.beta);
    EXPECT_EQ(s.highPass.gainFactor, 2.0f);
    EXPECT_EQ(s.sideLevel, 1.0f);
    EXPECT_EQ(s.smoother.countdown, 0);
}

TEST(Broadener, UnitSideLevelWithTheLowestCutOffPassesStereoAlmostUnchanged) {
    struct Row {
        double hz;
        double maxErrorDb;
    };
    // What remains is the side signal's phase shift (about -20 dB at ten times the cut-off, 20 dB
    // less per decade) above a floor near -55 dB of the float recursion's rounding noise.
    const Row rows[] = {{100.0, -18.0}, {1000.0, -36.0}, {10000.0, -50.0}};
    for (const auto& row : rows) {
        BroadenerDsp effect;
        effect.controls().SetLowCut(0.0f);
        // Reset comes last because it copies the target design into the running coefficients; the
        // tone then starts at the lowest cut-off instead of gliding there from 600 Hz.
        effect.BeginBuffer();
        effect.Reset();
        const auto left = test::Sine(kRate, row.hz, kRate, 0.5);
        // The factor 1.37 keeps the channels different. With equal channels the side signal would
        // be zero and the filter's error could not show.
        const auto right = test::Sine(kRate, row.hz * 1.37, kRate, 0.5);
        auto buffer = test::Interleave(left, right);
        RunBuffer(effect, buffer);
        // Only the second half-second is compared, after the filter's start-up transient.
        const long settled = kRate / 2;
        const auto outL = test::Channel(buffer, 2, 0, settled);
        const auto outR = test::Channel(buffer, 2, 1, settled);
        const std::vector<float> inL(left.begin() + settled, left.end());
        const std::vector<float> inR(right.begin() + settled, right.end());
        EXPECT_LT(test::ErrorDb(outL, inL, inL), row.maxErrorDb) << row.hz << " Hz left";
        EXPECT_LT(test::ErrorDb(outR, inR, inR), row.maxErrorDb) << row.hz << " Hz right";
    }
}

TEST(Broadener, ZeroSideLevelGivesTheMidSignalOnBothChannels) {
    BroadenerDsp effect;
    effect.controls().SetSLevel(0.0f);
    const auto left = test::Sine(2 * kRate, 440.0, kRate, 0.5);
    const auto right = test::Sine(2 * kRate, 97.0, kRate, 0.4);
    auto buffer = test::Interleave(left, right);
    RunBuffer(effect, buffer);
    // The side level glides down over the first second.
    for (long i = kRate; i < 2 * kRate; ++i) {
        // By this point about 44100 / 45 = 980 updates have each taken a tenth off the level, and
        // 0.9^980 is far below the 1e-6 tolerance.
        const float mid = (left[i] + right[i]) * 0.5f;
        ASSERT_NEAR(buffer[2 * i], mid, 1e-6) << "frame " << i;
        ASSERT_NEAR(buffer[2 * i + 1], mid, 1e-6) << "frame " << i;
    }
}

TEST(Broadener, IdenticalChannelsComeOutIdenticalAtAnySideLevel) {
    // Equal channels have no side signal, so neither the level nor the cut-off may show in the
    // output, not even in the last bit.
    for (const float sideLevel : {0.0f, 0.6f, 1.0f, 3.0f}) {
        BroadenerDsp effect;
        effect.controls().SetSLevel(sideLevel);
        effect.controls().SetLowCut(2000.0f);
        const auto mono = test::Sine(4096, 1234.0, kRate, 0.7);
        auto floats = test::Interleave(mono, mono);
        RunBuffer(effect, floats);
        std::vector<float> expected;
        // The sum is formed in double and then rounded to float. The offset is lost on samples of
        // ordinary size, while a zero sample comes out as 1e-25.
        for (const float x : mono) expected.push_back(static_cast<float>(x + 1e-25));
        EXPECT_EQ(test::Channel(floats, 2, 0), expected) << sideLevel;
        EXPECT_EQ(test::Channel(floats, 2, 1), expected) << sideLevel;

        auto pcm = test::ToPcm16(test::Interleave(mono, mono));
        RunBuffer(effect, pcm);
        // For 16-bit samples only the equality of the two channels is checked, not the values
        // themselves.
        for (size_t i = 0; i < pcm.size(); i += 2) ASSERT_EQ(pcm[i], pcm[i + 1]) << sideLevel;
    }
}

TEST(Broadener, SideLevelGlidesOnFirstStereoFrameAndThenEvery45th) {
    BroadenerDsp effect;
    effect.controls().SetSLevel(0.0f);
    std::vector<float> frames(2 * 100, 0.1f);
    struct Step {
        long frames;
        float sideLevel;
    };
    // Each update multiplies the level by 0.9 when the target is 0. Frame 0 gives 0.9, frames 1 to
    // 44 hold it, frame 45 gives 0.81, frames 46 to 89 hold that, and frame 90 gives 0.729. The
    // steps use 91 of the 100 frames.
    const Step steps[] = {{1, 0.9f}, {44, 0.9f}, {1, 0.81f}, {44, 0.81f}, {1, 0.729f}};
    float* p = frames.data();
    for (const auto& step : steps) {
        RunBuffer(effect, p, step.frames * 8);
        p += 2 * step.frames;
        EXPECT_FLOAT_EQ(effect.state().sideLevel, step.sideLevel);
    }
}

TEST(Broadener, MonoStreamIsOnlyScaledByTheLeftLevelAndNeverGlides) {
    BroadenerDsp effect;
    effect.controls().SetSLevel(0.0f);
    effect.controls().SetLowCut(3000.0f);
    const auto in = test::Sine(1000, 300.0, kRate, 0.5);
    auto buffer = in;
    // A stereo stream of 1000 frames would pass 23 update points, so an unchanged side level and
    // countdown show that mono skips the smoother altogether.
    RunBuffer(effect, buffer.data(), static_cast<long>(buffer.size() * 4), 1, 0.5, 2.0);
    for (size_t i = 0; i < in.size(); ++i) {
        ASSERT_EQ(buffer[i], static_cast<float>(in[i] * 0.5 + 1e-25)) << i;
    }
    EXPECT_EQ(effect.state().sideLevel, 1.0f);
    EXPECT_EQ(effect.state().smoother.countdown, 0);
    // The running coefficients still belong to the 600 Hz default although the control was set to
    // 3000 Hz.
    EXPECT_EQ(effect.state().highPass.smoothed.alpha,
              dsp::ButterworthCutBelow(600.0f, kRate).alpha);
}

TEST(Broadener, ResetClearsHistoryAndSnapsCoefficientsButNotTheSideLevel) {
    BroadenerDsp effect;
    effect.controls().SetSLevel(2.0f);
    effect.controls().SetLowCut(3000.0f);
    auto buffer =
        test::Interleave(test::Sine(500, 200.0, kRate, 0.5), test::Sine(500, 300.0, kRate, 0.5));
    RunBuffer(effect, buffer);
    // This has to be a copy, since Reset changes the state behind the reference that state()
    // returns.
    const BroadenerState before = effect.state();
    // These two conditions keep the test meaningful: 500 frames must end in mid-glide with signal
    // in the filter's history, or Reset would have nothing to snap or clear.
    ASSERT_NE(before.highPass.smoothed.alpha, before.highPass.target.alpha);
    ASSERT_NE(before.highPass.y1, 0.0f);

    effect.Reset();
    const BroadenerState& s = effect.state();
    const dsp::ButterworthDesign t = dsp::ButterworthCutBelow(3000.0f, kRate);
    EXPECT_EQ(s.highPass.target.alpha, t.alpha);
    EXPECT_EQ(s.highPass.smoothed.alpha, t.alpha);
    EXPECT_EQ(s.highPass.smoothed.beta, t.beta);
    EXPECT_EQ(s.highPass.smoothed.gamma, t.gamma);
    EXPECT_EQ(s.highPass.a0, t.alpha);
    EXPECT_EQ(s.highPass.a1, -2.0f * t.alpha);
    EXPECT_EQ(s.highPass.a2, t.alpha);
    EXPECT_EQ(s.highPass.b1, t.gamma);
    EXPECT_EQ(s.highPass.b2, -t.beta);
    EXPECT_EQ(s.highPass.x1, 0.0f);
    EXPECT_EQ(s.highPass.x2, 0.0f);
    EXPECT_EQ(s.highPass.y1, 0.0f);
    EXPECT_EQ(s.highPass.y2, 0.0f);
    EXPECT_EQ(s.smoother.countdown, 0);
    EXPECT_EQ(s.sideLevel, before.sideLevel);
}

TEST(Broadener, InfiniteSideLevelHoldsTheLevel) {
    BroadenerDsp effect;
    effect.controls().SetSLevel(std::numeric_limits<float>::infinity());
    // 200 frames reach the update points at frames 0, 45, 90, 135 and 180, so the infinite target
    // is met five times.
    auto good =
        test::Interleave(test::Sine(200, 300.0, kRate, 0.5), test::Sine(200, 700.0, kRate, 0.5));
    RunBuffer(effect, good);
    for (const float v : good) ASSERT_TRUE(std::isfinite(v));
    EXPECT_EQ(effect.state().sideLevel, 1.0f);
}

}  // namespace
}  // namespace corvane::broadener
