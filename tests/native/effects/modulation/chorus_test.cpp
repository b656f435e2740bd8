#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chorus_dsp.h"
#include "modulation_test_support.h"
#include "test_support.h"

namespace corvane::chorus {
namespace {

std::unique_ptr<ChorusDsp> Chorus(float hz, float depth, float delayMs, float mix, float contour,
                                  int rate = 44100) {
    auto effect = std::make_unique<ChorusDsp>();
    effect->Prepare(rate);
    ChorusControls& c = effect->controls();
    c.SetFrequency(hz);
    c.SetDepth(depth);
    c.SetDelay(delayMs);
    c.SetMix(mix);
    c.SetContour(contour);
    effect->Reset();
    return effect;
}

// The chorus's line as plain arrays: w[n] = x + f / 4 + y[n-1] / 4 with the fixed tap
// f = w[n - fixed], the swept tap y = w[n - delay], the output y - f / 2 (Mix 100, an open
// low-pass).
std::vector<float> ReferenceLine(const std::vector<float>& x, int fixed, int delay) {
    std::vector<float> w(x.size()), out(x.size());
    float previous = 0.0f;
    for (size_t n = 0; n < x.size(); ++n) {
        const float f = n >= static_cast<size_t>(fixed) ? w[n - fixed] : 0.0f;
        w[n] = x[n] + 0.25f * f + 0.25f * previous;
        const float y = n >= static_cast<size_t>(delay) ? w[n - delay] : 0.0f;
        out[n] = y - 0.5f * f;
        previous = y;
    }
    return out;
}

TEST(Chorus, HeldOscillatorsEchoAtDelayAndDelayPlusHalfTheDepth) {
    // Frequency 0 holds the left oscillator at 0 and the right at 0.5; the depth glides up
    // from Depth / 1024 over the silence. 10 ms at 44.1 kHz is 441 frames; Depth 200 adds 100
    // on the right. A corner far above the rate opens the low-pass fully.
    auto effect = Chorus(0.0f, 200.0f, 10.0f, 100.0f, 1e9f);
    test::Settle(*effect, 30000);
    ASSERT_NEAR(effect->state().depth, 200.0f, 1e-3f);
    const long frames = 6000;
    std::vector<float> left(frames, 0.0f), right(frames, 0.0f);
    left[0] = 1.0f;
    right[0] = -0.5f;
    left[2500] = 0.25f;
    auto buffer = test::Interleave(left, right);
    test::RunFloat(*effect, buffer);
    const auto wantLeft = ReferenceLine(left, kFixedTapLeft, 441);
    const auto wantRight = ReferenceLine(right, kFixedTapRight, 541);
    for (long n = 0; n < frames; ++n) {
        // The glided depth rests a few ulps off 200, so the right tap mixes in a hair of
        // the next frame.
        ASSERT_NEAR(buffer[2 * n], wantLeft[n], 1e-6f) << n;
        ASSERT_NEAR(buffer[2 * n + 1], wantRight[n], 1e-4f) << n;
    }
    EXPECT_FLOAT_EQ(buffer[2 * 441], 1.0f);
    EXPECT_NEAR(buffer[2 * 541 + 1], -0.5f, 1e-4f);
}

TEST(Chorus, DefaultPresetIsDryAndFullMixWithContourZeroIsSilent) {
    const auto in =
        test::Interleave(test::Sine(5000, 440.0, 44100, 0.5), test::Sine(5000, 660.0, 44100, 0.3));
    auto dry = Chorus(0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    auto buffer = in;
    test::RunFloat(*dry, buffer);
    for (size_t i = 0; i < in.size(); ++i) {
        ASSERT_EQ(buffer[i], static_cast<float>(in[i] + dsp::kDefaultDenormalOffset)) << i;
    }

    auto silent = Chorus(3.0f, 512.0f, 20.0f, 100.0f, 0.0f);
    buffer = in;
    test::RunFloat(*silent, buffer);
    EXPECT_EQ(test::MaxAbs(buffer), 0.0);
}

TEST(Chorus, TargetsFollowTheRateFromWhatTheSettersKept) {
    auto effect = Chorus(2.0f, 512.0f, 33.0f, 50.0f, 5000.0f);
    EXPECT_NEAR(effect->controls().delay.Load(), 1455.3f, 1e-2f);
    effect->Prepare(96000);
    EXPECT_NEAR(effect->controls().delay.Load(), 3168.0f, 1e-2f);
    EXPECT_NEAR(effect->controls().increment.Load(), 1024.0f * 2.0f / 96000.0f, 1e-7f);
    EXPECT_NEAR(effect->controls().contour.Load(), 0.279096f, 1e-6f);
}

TEST(Chorus, ConstructorStartsFromItsOwnWorkingValues) {
    ChorusDsp effect;
    const ChorusState& s = effect.state();
    EXPECT_FLOAT_EQ(s.increment, 1024.0f * 0.02f / 44100.0f);
    EXPECT_FLOAT_EQ(s.depth, 0.1f);
    EXPECT_FLOAT_EQ(s.left.delay, 1323.0f);
    EXPECT_FLOAT_EQ(s.right.delay, 1323.0f);
    EXPECT_EQ(s.mix, 0.5f);
    EXPECT_EQ(s.contour, 0.50952387f);
    EXPECT_EQ(s.right.lfo.phase, kRightStartPhase);
}

}  // namespace
}  // namespace corvane::chorus
