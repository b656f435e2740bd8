/*
 * Runs float buffers through fresh BalancerDsp objects and checks both the samples and the gains
 * in state(). Those gains start at 0.5 and, after a setter call, glide as stereo frames are
 * processed, so the frame counts are part of what is tested. Reset does not jump the gains to
 * their targets, and a mono stream bypasses them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "balancer_dsp.h"
#include "test_support.h"

namespace corvane::balancer {
namespace {

template <class Sample>
void RunBuffer(BalancerDsp& effect, std::vector<Sample>& buffer, int channels = 2,
               double gainL = 1.0, double gainR = 1.0) {
    effect.Process(buffer.data(), static_cast<long>(buffer.size() * sizeof(Sample)),
                   dsp::PcmLayout{channels, static_cast<int>(sizeof(Sample))}, gainL, gainR);
}

TEST(Balancer, DefaultsHalveEachChannelAfterItsLevel) {
    BalancerDsp effect;
    std::vector<float> frame{0.8f, -0.4f};
    RunBuffer(effect, frame, 2, 0.5, 2.0);
    EXPECT_FLOAT_EQ(frame[0], 0.8f * 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(frame[1], -0.4f * 2.0f * 0.5f);
}

TEST(Balancer, RMinusLGainGlidesTheRightGainAndLeavesTheLeft) {
    BalancerDsp effect;
    effect.controls().SetRMinusLGain(100.0f);
    std::vector<float> frame(2, 0.1f);
    long ninetyPercentAt = -1;
    // One frame per call exposes the gain after each frame. An update closes a tenth of the
    // remaining gap: 0.5 * 0.9^21 = 0.055 is still over 0.05, 0.5 * 0.9^22 = 0.049 is under it.
    for (long i = 0; i < 1100; ++i) {
        RunBuffer(effect, frame);
        EXPECT_EQ(effect.state().leftGain, 0.5f) << i;
        if (ninetyPercentAt < 0 && effect.state().rightGain >= 0.95f) ninetyPercentAt = i;
    }
    // The 22nd update of the form B smoother, which runs on frame 1 and then every 46th.
    EXPECT_EQ(ninetyPercentAt, 1 + 21 * 46);
    EXPECT_GT(effect.state().rightGain, 0.955f);
    EXPECT_LT(effect.state().rightGain, 1.0f);
}

TEST(Balancer, ResetRestartsOnlyTheCountdown) {
    BalancerDsp effect;
    effect.controls().SetRPlusLGain(0.0f);
    // Sixty frames take in the updates on frames 1 and 47 and end between two updates.
    std::vector<float> frames(2 * 60, 0.1f);
    RunBuffer(effect, frames);
    const float glided = effect.state().leftGain;
    ASSERT_LT(glided, 0.5f);
    effect.Reset();
    EXPECT_EQ(effect.state().leftGain, glided);
    EXPECT_EQ(effect.state().smoother.countdown, 0);
}

TEST(Balancer, MonoStreamIsOnlyScaledByTheLeftLevel) {
    BalancerDsp effect;
    const auto in = test::Sine(500, 300.0, 44100, 0.5);
    auto buffer = in;
    RunBuffer(effect, buffer, 1, 0.5, 2.0);
    for (size_t i = 0; i < in.size(); ++i) {
        // The right level of 2.0 must not show, and a zero sample comes out as 1e-25.
        ASSERT_EQ(buffer[i], static_cast<float>(in[i] * 0.5 + 1e-25)) << i;
    }
}

TEST(Balancer, NonFiniteGainsHoldTheGlide) {
    BalancerDsp effect;
    effect.controls().SetRMinusLGain(std::numeric_limits<float>::infinity());
    effect.controls().SetRPlusLGain(std::numeric_limits<float>::quiet_NaN());
    // 300 frames span seven update points, so a bad target has chances to move the gains.
    std::vector<float> frames(2 * 300, 0.3f);
    RunBuffer(effect, frames);
    EXPECT_EQ(effect.state().rightGain, 0.5f);
    EXPECT_EQ(effect.state().leftGain, 0.5f);
}

}  // namespace
}  // namespace corvane::balancer
