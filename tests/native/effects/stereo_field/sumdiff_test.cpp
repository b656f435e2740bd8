/*
 * Checks a stereo matrix that forms M + S and M - S from the two channels, scales S by a side gain
 * and weights the outputs by a cosine and a sine. Expected values come from closed formulas, from
 * MatrixTargets or from a second effect fed the same signal. Tests of steady behaviour take an
 * effect from Settled, while those of the glide start from a fresh one and read its smoother
 * state. RunBuffer works in place and keeps the effect's state, so repeated calls continue one
 * stream.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "sumdiff_dsp.h"
#include "test_support.h"

namespace corvane::sumdiff {
namespace {

constexpr int kRate = 44100;

template <class Sample>
void RunBuffer(SumDiffDsp& effect, std::vector<Sample>& buffer, int channels = 2,
               double gainL = 1.0, double gainR = 1.0) {
    effect.Process(buffer.data(), static_cast<long>(buffer.size() * sizeof(Sample)),
                   dsp::PcmLayout{channels, static_cast<int>(sizeof(Sample))}, gainL, gainR);
}

// The channels differ in pitch and level, so an exchange of left and right shows in the samples.
std::vector<float> TestStereo(long frames) {
    return test::Interleave(test::Sine(frames, 440.0, kRate, 0.5),
                            test::Sine(frames, 97.0, kRate, 0.4));
}

// A matrix whose weights already stand at their targets.
std::unique_ptr<SumDiffDsp> Settled(float centerPos, float sideVolume) {
    auto effect = std::make_unique<SumDiffDsp>();
    effect->controls().SetCenterPos(centerPos);
    effect->controls().SetSideVolume(sideVolume);
    // Reset has to follow the setters: it brings the weights to the targets, which would otherwise
    // be approached by one percent per update.
    effect->Reset();
    return effect;
}

TEST(SumDiff, CenterAngleSetsTheOutputWeights) {
    struct Row {
        float centerPos;
        float cosine;
        float sine;
    };
    const Row rows[] = {
        {0.0f, 0.70710677f, 0.70710677f}, {-90.0f, 1.0f, 0.0f}, {90.0f, 0.0f, 1.0f}};
    for (const auto& row : rows) {
        const MatrixWeights t = MatrixTargets(row.centerPos, 0.0f);
        // The tolerance covers pi being rounded, which keeps the cosine of a right angle from
        // coming out as exactly zero.
        EXPECT_NEAR(t.cosine, row.cosine, 1e-7) << row.centerPos;
        EXPECT_NEAR(t.sine, row.sine, 1e-7) << row.centerPos;
    }
}

TEST(SumDiff, HardLeftSilencesTheRightAndHardRightTheLeft) {
    auto left = Settled(-90.0f, 0.0f);
    auto buffer = TestStereo(2000);
    RunBuffer(*left, buffer);
    // Exact silence can be asked for here because the sine weight is exactly 0. The hard right
    // case below only gets a bound, since its cosine may keep a rounding residue.
    EXPECT_EQ(test::MaxAbs(test::Channel(buffer, 2, 1)), 0.0);
    EXPECT_GT(test::MaxAbs(test::Channel(buffer, 2, 0)), 0.3);

    auto right = Settled(90.0f, 0.0f);
    buffer = TestStereo(2000);
    RunBuffer(*right, buffer);
    EXPECT_LT(test::MaxAbs(test::Channel(buffer, 2, 0)), 1e-7);
    EXPECT_GT(test::MaxAbs(test::Channel(buffer, 2, 1)), 0.3);
}

TEST(SumDiff, SideGainFollowsSideVolume) {
    struct Row {
        float db;
        float gain;
        float tolerance;
    };
    // The gains are 10^(dB / 20), so 6 dB gives 10^0.3 = 1.99526. A tolerance of 0 makes 0 dB
    // demand a gain of exactly 1.
    const Row rows[] = {{-96.0f, 1.5849e-5f, 1e-9f}, {0.0f, 1.0f, 0.0f}, {6.0f, 1.99526f, 1e-5f}};
    for (const auto& row : rows) {
        const MatrixWeights t = MatrixTargets(0.0f, row.db);
        EXPECT_NEAR(t.sideGain, row.gain, row.tolerance) << row.db;
        auto effect = Settled(0.0f, row.db);
        // A silent left channel leaves the scaled right one as the only real signal: at 6 dB the
        // left output is about 1.99526 x 0.5 x 0.7071 = 0.705.
        std::vector<float> frame{0.0f, 0.5f};
        RunBuffer(*effect, frame);
        // With M at the denormal offset only, the left output is (M + g x R) x c.
        EXPECT_EQ(frame[0], (1e-25f + t.sideGain * static_cast<float>(0.5 + 1e-25)) * t.cosine)
            << row.db;
    }
}

TEST(SumDiff, EachSwapCombinationGivesItsFormula) {
    struct Row {
        int inputSwap;
        int outputSwap;
    };
    const Row rows[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const float l = 0.6f, r = -0.25f;
    for (const auto& row : rows) {
        auto effect = Settled(30.0f, -3.0f);
        effect->controls().SetInputSwap(row.inputSwap);
        effect->controls().SetOutputSwap(row.outputSwap);
        std::vector<float> frame{l, r};
        RunBuffer(*effect, frame);
        // The frame's own update glides the weights once, in float, before the matrix runs.
        const MatrixWeights w = effect->state().smoothed;
        const float inL = static_cast<float>(l + 1e-25), inR = static_cast<float>(r + 1e-25);
        // Input swap selects which channel becomes M and which is scaled as S. Output swap only
        // flips the sign of S, while the cosine stays on the left and the sine on the right.
        // Without input swap, S is about 0.708 x -0.25 = -0.177, so the left sum before weighting
        // is 0.423, or 0.777 with output swap.
        const float m = row.inputSwap ? inR : inL;
        const float s = w.sideGain * (row.inputSwap ? inL : inR);
        const float expectedL = (row.outputSwap ? m - s : m + s) * w.cosine;
        const float expectedR = (row.outputSwap ? m + s : m - s) * w.sine;
        EXPECT_EQ(frame[0], expectedL) << row.inputSwap << row.outputSwap;
        EXPECT_EQ(frame[1], expectedR) << row.inputSwap << row.outputSwap;
    }
}

TEST(SumDiff, OutputSwapAtCentreExchangesTheOutputs) {
    auto plain = Settled(0.0f, 0.0f);
    auto swapped = Settled(0.0f, 0.0f);
    swapped->controls().SetOutputSwap(1);
    auto a = TestStereo(500);
    auto b = a;
    RunBuffer(*plain, a);
    RunBuffer(*swapped, b);
    // A plain exchange holds only at the centre, where cosine and sine are equal; elsewhere the
    // weights stay with their sides and the outputs differ in level too.
    EXPECT_EQ(test::Channel(a, 2, 0), test::Channel(b, 2, 1));
    EXPECT_EQ(test::Channel(a, 2, 1), test::Channel(b, 2, 0));
}

TEST(SumDiff, OnlyAFlagOfExactlyOneSwaps) {
    auto plain = Settled(20.0f, -6.0f);
    auto reference = TestStereo(300);
    RunBuffer(*plain, reference);
    // Nonzero is not enough to switch a swap on: these values must give the same samples as flags
    // left alone.
    for (const int flag : {2, -1, 0x7fffffff}) {
        auto effect = Settled(20.0f, -6.0f);
        effect->controls().SetInputSwap(flag);
        effect->controls().SetOutputSwap(flag);
        auto buffer = TestStereo(300);
        RunBuffer(*effect, buffer);
        EXPECT_EQ(buffer, reference) << flag;
    }
}

TEST(SumDiff, GlidesOnePercentPerUpdateEveryPeriodPlusOneFrames) {
    struct Case {
        float smoothing;
        long framesBetweenUpdates;
    };
    // A smoothing of 40 counts down through 40 to 0, hence 41 frames per update. Zero, negative
    // and NaN values all lead to an update on every frame.
    for (const Case c : {Case{40.0f, 41}, Case{0.0f, 1}, Case{-5.0f, 1},
                         Case{std::numeric_limits<float>::quiet_NaN(), 1}}) {
        SumDiffDsp effect;
        effect.controls().SetSmoothing(c.smoothing);
        effect.controls().SetSideVolume(6.0f);
        const float target = effect.targets().sideGain;
        float expected = 1.0f;
        std::vector<float> frame(2, 0.1f);
        for (int update = 0; update < 3; ++update) {
            // The step is computed in double and narrowed once, as the comparison needs the same
            // rounding path. From 1.0 towards 1.99526 the first update gives 1.00995 and the
            // second 1.01981.
            expected = static_cast<float>(0.01 * target + 0.99 * static_cast<double>(expected));
            RunBuffer(effect, frame);
            EXPECT_FLOAT_EQ(effect.state().smoothed.sideGain, expected) << c.smoothing;
            // Starts at 1 because the updating frame is already counted; the remaining 40 frames
            // must leave the weight where it is.
            for (long i = 1; i < c.framesBetweenUpdates; ++i) RunBuffer(effect, frame);
            EXPECT_FLOAT_EQ(effect.state().smoothed.sideGain, expected) << c.smoothing;
        }
    }
}

TEST(SumDiff, NewSmoothingWaitsForTheRunningCountdown) {
    SumDiffDsp effect;
    std::vector<float> frame(2, 0.1f);
    RunBuffer(effect, frame);
    // The first frame updates at once and then loads the default period.
    EXPECT_EQ(effect.state().smoother.countdown, 40);
    effect.controls().SetSmoothing(0.0f);
    RunBuffer(effect, frame);
    // The running count drops from 40 to 39 instead of restarting, so a new period is taken up
    // only when the old one has run out.
    EXPECT_EQ(effect.state().smoother.countdown, 39);
}

TEST(SumDiff, MonoStreamIsOnlyScaledByTheLeftLevel) {
    auto effect = Settled(-90.0f, -20.0f);
    // Swaps, angle and side volume would all alter a stereo stream, and the right level of 2.0
    // would show if it were applied.
    effect->controls().SetInputSwap(1);
    effect->controls().SetOutputSwap(1);
    const auto in = test::Sine(800, 300.0, kRate, 0.5);
    auto buffer = in;
    RunBuffer(*effect, buffer, 1, 0.5, 2.0);
    for (size_t i = 0; i < in.size(); ++i) {
        ASSERT_EQ(buffer[i], static_cast<float>(in[i] * 0.5 + 1e-25)) << i;
    }
    // Still 0 after 800 frames: mono processing does not advance the smoother.
    EXPECT_EQ(effect->state().smoother.countdown, 0);
}

TEST(SumDiff, NonFiniteSetterValuesHoldTheWeights) {
    auto effect = Settled(10.0f, 0.0f);
    effect->controls().SetCenterPos(std::numeric_limits<float>::quiet_NaN());
    // As a gain, 1e30 dB overflows to infinity. Each glide step keeps 99 percent of the old
    // weight, so one non-finite update would spoil the samples from then on; 500 frames span
    // several updates.
    effect->controls().SetSideVolume(1e30f);
    auto buffer = TestStereo(500);
    RunBuffer(*effect, buffer);
    for (const float v : buffer) ASSERT_TRUE(std::isfinite(v));
}

TEST(SumDiff, ANonFiniteTargetDoesNotSurviveAReset) {
    auto effect = Settled(0.0f, 0.0f);
    effect->controls().SetSideVolume(1000.0f);  // an infinite side gain, as a stream may bring
    effect->controls().SetCenterPos(std::numeric_limits<float>::quiet_NaN());
    effect->Reset();
    // Finite targets return only after the Reset. Had it copied infinity or NaN into the weights,
    // gliding could not bring them back, and the samples below would show it.
    effect->controls().SetSideVolume(0.0f);
    effect->controls().SetCenterPos(0.0f);
    auto buffer = TestStereo(4000);
    RunBuffer(*effect, buffer);
    for (float sample : buffer) ASSERT_TRUE(std::isfinite(sample));
}

}  // namespace
}  // namespace corvane::sumdiff
