#include "squelch_dsp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "dsp/block_time_coef.h"
#include "dynamics_test_support.h"

namespace corvane::squelch {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

std::unique_ptr<SquelchDsp> Gate(float thresholdDb, float attackMs, float releaseMs,
                                 int sampleRate = 44100) {
    auto g = std::make_unique<SquelchDsp>();
    g->Prepare(sampleRate);
    g->controls().SetThreshold(thresholdDb);
    g->controls().SetAttack(attackMs);
    g->controls().SetRelease(releaseMs);
    return g;
}

// One stereo frame; the output's left sample.
float Frame(SquelchDsp& g, float left, float right) {
    float x[2] = {left, right};
    g.Process(x, sizeof x, dsp::PcmLayout{2, 4}, 1.0, 1.0);
    return x[0];
}

// Loud frames until the working values have glided to their targets.
void Settle(SquelchDsp& g) {
    std::vector<float> x(2 * 20000, 0.5f);
    test::ProcessFloat(g, x, 2);
}

TEST(Squelch, HoldsThenClosesOnFrameHPlusTwoAtEachRate) {
    for (const auto& [rate, hold] : {std::pair{44100, 2205}, std::pair{48000, 2400}}) {
        auto g = Gate(-20.0f, 10.0f, 20.0f, rate);
        Settle(*g);
        int closedOn = 0;
        for (int frame = 1; frame <= hold + 10 && closedOn == 0; ++frame) {
            Frame(*g, 0.0f, 0.0f);
            if (g->state().gate == kClosing) closedOn = frame;
        }
        EXPECT_EQ(closedOn, hold + 2) << rate;
        for (int i = 0; i < 100; ++i) Frame(*g, 0.0f, 0.0f);
        EXPECT_EQ(g->state().holdCounter, hold + 2.0f) << rate;
        EXPECT_EQ(g->published().gateState.Load(), kClosing);
    }
}

TEST(Squelch, ReopensFromTheClosingGainWithoutAJump) {
    auto g = Gate(-20.0f, 5.0f, 20.0f);
    Settle(*g);
    for (int i = 0; i < 2207 + 300; ++i) Frame(*g, 0.0f, 0.0f);
    const float closing = g->state().closingGain;
    ASSERT_GT(closing, 0.1f);
    ASSERT_LT(closing, 0.9f);
    // The reopening frame still carries the closing branch's gain, the next one rises from it.
    const float r = g->state().release;
    EXPECT_FLOAT_EQ(Frame(*g, 0.5f, 0.5f), 0.5f * closing * (1 - r));
    EXPECT_EQ(g->state().gate, kOpen);
    const float a = g->state().attack;
    EXPECT_FLOAT_EQ(Frame(*g, 0.5f, 0.5f), 0.5f * (closing * (1 - r) * (1 - a) + a));
}

TEST(Squelch, OppositeChannelsGiveADetectorOfZeroAndClose) {
    auto g = Gate(-40.0f, 10.0f, 0.0f);
    Settle(*g);
    std::vector<float> x(2 * 4000);
    for (size_t f = 0; f < 4000; ++f) {
        x[2 * f] = 0.5f;
        x[2 * f + 1] = -0.5f;
    }
    test::ProcessFloat(*g, x, 2);
    EXPECT_EQ(g->state().gate, kClosing);
    // Release 0 ms: the closing gain drops to 0 in one frame.
    EXPECT_LT(test::PeakFrom(x, 2, 2300), 1e-24);
}

TEST(Squelch, DefaultThresholdKeepsTheGateOpenAndSilenceClosesIt) {
    auto g = std::make_unique<SquelchDsp>();
    EXPECT_EQ(g->InputLevel(), -100);
    std::vector<float> x = test::Noise(2 * 5000, 0.001f);
    test::ProcessFloat(*g, x, 2);
    EXPECT_EQ(g->state().gate, kOpen);
    // 16-bit silence: the detector is the 1e-25 offset, at or below -96 dB.
    std::vector<std::int16_t> s(2 * 2207, 0);
    g->Process(s.data(), 2 * 2206 * 2, dsp::PcmLayout{2, 2}, 1.0, 1.0);
    EXPECT_EQ(g->state().gate, kOpen);
    g->Process(s.data(), 2 * 2, dsp::PcmLayout{2, 2}, 1.0, 1.0);
    EXPECT_EQ(g->state().gate, kClosing);
}

TEST(Squelch, MeterReadsTheMeanSquare) {
    auto g = Gate(-96.0f, 10.0f, 20.0f);
    // A constant 0.003162 (mono) settles the mean square at -50 dB.
    std::vector<float> x(20000, 0.0031622777f);
    test::ProcessFloat(*g, x, 1);
    EXPECT_EQ(g->InputLevel(), -50);
    g->Reset();
    EXPECT_EQ(g->InputLevel(), -100);
}

TEST(Squelch, SilenceLetsTheClosingGainAndTheMeterReachZero) {
    // Without the flush both would stop at a subnormal float, each step rounding back to it.
    auto g = Gate(-20.0f, 10.0f, 1000.0f);
    Settle(*g);
    std::vector<std::int16_t> silence(2 * 44100, 0);
    // About 31 s from 1 to 1e-30.
    for (int second = 0; second < 40; ++second) {
        g->Process(silence.data(), static_cast<long>(silence.size() * 2), dsp::PcmLayout{2, 2}, 1.0,
                   1.0);
    }
    EXPECT_EQ(g->state().closingGain, 0.0f);
    EXPECT_EQ(g->state().meanSquare, 0.0f);
    for (const std::int16_t s : silence) ASSERT_EQ(s, 0);
}

TEST(Squelch, SameOutputForEveryBufferSplit) {
    // A burst, silence long enough to close, and a second burst.
    std::vector<float> left = test::Sine(9000, 300.0, 44100, 0.5);
    for (long i = 2000; i < 6000; ++i) left[i] *= 0.001f;
    const std::vector<float> source = test::Interleave(left, left);
    auto make = [] { return Gate(-30.0f, 5.0f, 30.0f); };
    auto run = [](SquelchDsp& g, auto* data, long bytes) {
        g.Process(data, bytes, dsp::PcmLayout{2, static_cast<int>(sizeof(*data))}, 1.0, 1.0);
    };
    test::ExpectSameOutputForEverySplit<std::int16_t>(source, make, run);
    test::ExpectSameOutputForEverySplit<float>(source, make, run);
}

// Mend: a non-finite threshold target holds the working threshold, so the gate still opens.
TEST(Squelch, NonFiniteThresholdHoldsTheGlide) {
    for (const float db : {kNaN, kInf}) {
        auto g = Gate(-20.0f, 10.0f, 20.0f);
        Settle(*g);
        g->controls().SetThreshold(db);
        for (int i = 0; i < 3000; ++i) Frame(*g, 0.0f, 0.0f);
        EXPECT_EQ(g->state().gate, kClosing);
        EXPECT_NEAR(g->state().threshold, 0.1f, 1e-6f);
        Settle(*g);
        EXPECT_EQ(g->state().gate, kOpen) << db;
    }
}

// Mend: the attack and release targets follow the connected rate.
TEST(Squelch, TargetsFollowTheStreamRate) {
    auto g = Gate(-20.0f, 10.0f, 20.0f);
    g->Prepare(96000);
    EXPECT_EQ(g->controls().attackTarget.Load(), static_cast<float>(dsp::BlockTimeCoef(10, 96000)));
    EXPECT_EQ(g->controls().releaseTarget.Load(),
              static_cast<float>(dsp::BlockTimeCoef(20, 96000)));
}

// A non-finite float sample enters neither the mean square nor the detector.
TEST(Squelch, InfiniteInputLeavesTheMeterFinite) {
    auto g = Gate(-20.0f, 10.0f, 20.0f);
    std::vector<float> x(2 * 5000, 0.3f);
    x[2 * 100] = kInf;
    x[2 * 101 + 1] = -kInf;
    x[2 * 102] = kNaN;
    test::ProcessFloat(*g, x, 2);
    EXPECT_TRUE(std::isfinite(g->state().meanSquare));
    // 0.09 x (1 - 0.999^5000): -10.5 dB.
    EXPECT_EQ(g->InputLevel(), -10);
}

}  // namespace
}  // namespace corvane::squelch
