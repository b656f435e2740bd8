/*
 * Checks the phaser both by the sweep it designs and by the sound it gives. A helper sets the rate
 * and the four controls and then resets, but the design is only taken up when a buffer is
 * processed, so tests that read the sweep first run an empty or one-frame buffer. The expected
 * coefficients follow base x pi / rate for the lower end and that value times Depth squared for
 * the upper. The sound tests use tones and constant levels whose cancellation is known.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "modulation_test_support.h"
#include "phaser_dsp.h"
#include "phaser_presets.h"
#include "test_support.h"

namespace corvane::phaser {
namespace {

// The setters in the order a preset applies them.
std::unique_ptr<PhaserDsp> Phaser(float lfoRate, float depth, float feedback, float baseHz,
                                  int rate = 44100) {
    auto effect = std::make_unique<PhaserDsp>();
    // The rate goes in before the controls, and the reset comes last so that the effect restarts
    // from the values just set.
    effect->Prepare(rate);
    PhaserControls& c = effect->controls();
    c.SetLFORate(lfoRate);
    c.SetDepth(depth);
    c.SetFeedback(feedback);
    c.SetBaseFreq(baseHz);
    effect->Reset();
    return effect;
}

TEST(Phaser, ConstructorRunsTheSweepDesign) {
    PhaserDsp effect;
    const PhaserState& s = effect.state();
    // 0.0071237930 is 100 x pi / 44100, a base of 100 Hz at 44.1 kHz. With depth 1 both ends of
    // the sweep coincide and the per-frame factors are 1, so nothing moves.
    EXPECT_FLOAT_EQ(s.m, 0.0071237930f);
    EXPECT_EQ(s.sweep.lower, s.m);
    EXPECT_EQ(s.sweep.upper, s.m);
    EXPECT_EQ(s.sweep.rise, 1.0f);
    EXPECT_EQ(s.sweep.fall, 1.0f);
    EXPECT_EQ(s.ratio, 1.0f);
    EXPECT_FLOAT_EQ(s.sweepRate, 0.001f * 31.168f);
    EXPECT_EQ(s.depth, 1.0f);
}

TEST(Phaser, SweepDesigns) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // LFORate 1 sweeps at 0.7792 cycles per second.
    const auto rise = [](double depthSquared) { return std::pow(depthSquared, 0.7792 / 22050); };
    // Expected ends of the sweep and its growth factor per frame. For Depth 5 the upper end is 25
    // times the lower; at LFORate 1 the rise takes 22050 / 0.7792, about 28298 frames, so the
    // factor is 25 to the power 1 / 28298, about 1.00011.
    struct Row {
        const char* name;
        float lfoRate, depth, baseHz;
        float lower, upper, rise;
    };
    // The row takes its inputs from the preset at index 1 but its expected 4 Hz, 400 Hz and
    // 1.38469 are literals, so reordering or editing the presets breaks it.
    const PhaserBlock& ringer = kPhaserPresets[1].block;
    const Row rows[] = {
        {kPhaserPresets[1].name, ringer.lfoRate.value, ringer.depth.value, ringer.baseFreq.value,
         4.0f * kPi / 44100, 400.0f * kPi / 44100, 1.38469f},
        {"LFORate 0", 0.0f, 5.0f, 1000.0f, 1000.0f * kPi / 44100, 25000.0f * kPi / 44100, 1.0f},
        {"BaseFreq 10000 Depth 10", 1.0f, 10.0f, 10000.0f, 0.71238f, 71.238f, rise(100)},
        // A base that is not positive or not finite is designed at 10 Hz.
        {"BaseFreq 0", 1.0f, 5.0f, 0.0f, 10.0f * kPi / 44100, 250.0f * kPi / 44100, rise(25)},
        {"BaseFreq -50", 1.0f, 5.0f, -50.0f, 10.0f * kPi / 44100, 250.0f * kPi / 44100, rise(25)},
        {"BaseFreq NaN", 1.0f, 5.0f, kNaN, 10.0f * kPi / 44100, 250.0f * kPi / 44100, rise(25)},
    };
    for (const auto& row : rows) {
        auto effect = Phaser(row.lfoRate, row.depth, 50.0f, row.baseHz);
        // A restart is taken up at the next buffer.
        effect->Process(nullptr, 0, dsp::PcmLayout{}, 1.0, 1.0);
        const SweepDesign& d = effect->state().sweep;
        // The tolerance is relative because the lower ends run from about 0.0003 to 0.71.
        EXPECT_NEAR(d.lower, row.lower, row.lower * 1e-5f) << row.name;
        EXPECT_NEAR(d.upper, row.upper, row.upper * 1e-5f) << row.name;
        // An absolute tolerance has to be this small: the slow rows differ from 1 by only about
        // 0.0001.
        EXPECT_NEAR(d.rise, row.rise, 5e-6f) << row.name;
        // The fall undoes the rise frame by frame, so both halves of the sweep take equally long.
        EXPECT_FLOAT_EQ(d.fall * d.rise, 1.0f) << row.name;
        // The empty buffer has no frames to move the coefficient, so it still stands at the start
        // of the sweep.
        EXPECT_EQ(effect->state().m, d.lower) << row.name;
    }
}

TEST(Phaser, FeedbackZeroNullsDcAndHalfTheRate) {
    for (const float level : {0.5f, -0.25f}) {
        // LFORate 0 keeps the sweep still, so the filter is constant while the levels settle.
        auto effect = Phaser(0.0f, 5.0f, 0.0f, 1000.0f);
        auto dc = test::Constant(20000, level);
        test::RunFloat(*effect, dc);
        // Only the last 1000 stereo frames are measured, after the start-up transient has died
        // away.
        EXPECT_LT(test::MaxAbs(std::span(dc).subspan(dc.size() - 2000)), 1e-5) << level;

        std::vector<float> nyquist(40000);
        // i / 2 is the frame number, so both channels flip sign together on every frame, which is
        // a tone at half the sample rate.
        for (size_t i = 0; i < nyquist.size(); ++i) nyquist[i] = (i / 2) % 2 == 0 ? level : -level;
        test::RunFloat(*effect, nyquist);
        EXPECT_LT(test::MaxAbs(std::span(nyquist).subspan(nyquist.size() - 2000)), 1e-5) << level;
    }
}

TEST(Phaser, DepthOneIsAFixedAllpassWithItsNotchAtTheBase) {
    // Depth 1 makes the upper end 1 x 1 times the lower, so the sweep stands still even with
    // LFORate 3.
    auto effect = Phaser(3.0f, 1.0f, 0.0f, 1000.0f);
    const float m = 1000.0f * kPi / 44100;
    auto in = test::Interleave(test::Sine(44100, 998.4, 44100, 0.5),
                               test::Sine(44100, 4000.0, 44100, 0.5));
    auto buffer = in;
    test::RunFloat(*effect, buffer);
    EXPECT_FLOAT_EQ(effect->state().m, m);
    EXPECT_EQ(effect->state().sweep.upper, effect->state().sweep.lower);
    const auto left = test::Channel(buffer, 2, 0, 4000);
    const auto right = test::Channel(buffer, 2, 1, 4000);
    const auto reference = test::Channel(in, 2, 0, 4000);
    // The left tone lies beside the 1000 Hz base and must drop below a hundredth of its level,
    // while the right one at 4000 Hz may lose at most 3 dB. One run thus shows both the notch and
    // its limits.
    EXPECT_LT(test::RmsDb(left) - test::RmsDb(reference), -40.0);
    EXPECT_GT(test::RmsDb(right) - test::RmsDb(reference), -3.0);
}

TEST(Phaser, RateChangeRestartsTheSweepAtTheNewRate) {
    auto effect = Phaser(1.0f, 5.0f, 50.0f, 100.0f);
    effect->Prepare(96000);
    // A single frame is enough to have the restart taken up. The lower end then moves from 100 x
    // pi / 44100 = 0.00712 to 100 x pi / 96000 = 0.00327.
    test::Settle(*effect, 1);
    EXPECT_NEAR(effect->state().sweep.lower, 100.0f * kPi / 96000, 1e-9f);
}

}  // namespace
}  // namespace corvane::phaser
