/*
 * Checks how the rotator splits its level between left and right, how its oscillator moves that
 * split, and what stops it. Controls are written directly and some results, such as the step
 * increment and the zeroed oscillator value, are read back without running a buffer. The audible
 * results are measured on constant input, so each output sample is the channel's gain itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "modulation_test_support.h"
#include "rotator_dsp.h"
#include "test_support.h"

namespace corvane::rotator {
namespace {

// There is no reset here, so tests of the output first run silence to let the values settle.
std::unique_ptr<RotatorDsp> Rotator(float pan, float hz, float depth, int rate = 44100) {
    auto effect = std::make_unique<RotatorDsp>();
    effect->Prepare(rate);
    effect->controls().SetPan(pan);
    effect->controls().SetLFOFreq(hz);
    effect->controls().SetLFODepth(depth);
    return effect;
}

TEST(Rotator, PanLaw) {
    struct Row {
        float pan;
        float left;
        float right;
    };
    // The right gain is (pan + 100) / 200 and the left is the rest: pan 50 gives 0.75 and 0.25.
    const Row rows[] = {
        {0.0f, 0.5f, 0.5f}, {-100.0f, 1.0f, 0.0f}, {100.0f, 0.0f, 1.0f}, {50.0f, 0.25f, 0.75f}};
    for (const auto& row : rows) {
        auto effect = Rotator(row.pan, 2.0f, 0.0f);
        test::Settle(*effect, 5000);
        auto buffer = test::Constant(10, 1.0f);
        test::RunFloat(*effect, buffer);
        // Samples 18 and 19 are the left and right of the tenth and last frame.
        EXPECT_NEAR(buffer[18], row.left, 1e-6f) << row.pan;
        EXPECT_NEAR(buffer[19], row.right, 1e-6f) << row.pan;
    }
}

TEST(Rotator, StepIncrementAndItsRateChange) {
    auto effect = Rotator(0.0f, 20.0f, 50.0f);
    // 32768 steps make one cycle: 20 x 32768 / 44100 = 14.8608, and at 96 kHz 6.8267. Prepare must
    // derive it again by itself.
    EXPECT_NEAR(effect->controls().stepIncrement.Load(), 14.8608f, 1e-4f);
    effect->Prepare(96000);
    EXPECT_NEAR(effect->controls().stepIncrement.Load(), 6.8267f, 1e-4f);
}

TEST(Rotator, FullDepthAtPanFiftyHoldsTheRightAThirdOfEachCycle) {
    // u = 0.75 + 0.5 x sin reaches 1 while the sine is above 0.5.
    auto effect = Rotator(50.0f, 10.0f, 100.0f);
    test::Settle(*effect, 5000);
    const long frames = 10 * 5512;
    auto buffer = test::Constant(frames, 1.0f);
    test::RunFloat(*effect, buffer);
    long held = 0;
    // The sine exceeds 0.5 from 30 to 150 degrees, a third of the cycle. Exact comparison works
    // because the position is held at 1 there, giving exactly 1 and 0.
    for (long n = 0; n < frames; ++n) held += buffer[2 * n + 1] == 1.0f && buffer[2 * n] == 0.0f;
    EXPECT_NEAR(static_cast<double>(held) / frames, 1.0 / 3.0, 0.01);
}

TEST(Rotator, MonoGetsItsLevelOnly) {
    auto effect = Rotator(-100.0f, 10.0f, 100.0f);
    auto buffer = test::Constant(2000, 0.5f, 1);
    // Mono takes the left level, 0.5 x 2.0 = 1.0, and ignores the right one, the pan and the
    // oscillator, whose phase does not advance.
    test::RunFloat(*effect, buffer, 1, 2.0, 0.0);
    for (const float v : buffer) ASSERT_EQ(v, 1.0f);
    EXPECT_EQ(effect->state().lfo.phase, 0.0f);
}

TEST(Rotator, StoppingTheOscillatorWithZeroSilencesItsValue) {
    auto effect = Rotator(0.0f, 5.0f, 100.0f);
    test::Settle(*effect, 3000);
    EXPECT_NE(effect->controls().lfoValue.Load(), 0.0f);
    effect->controls().SetLFODepth(0.0f);
    // The value drops to zero in the setter itself, with no buffer in between.
    EXPECT_EQ(effect->controls().lfoValue.Load(), 0.0f);
    // A negative frequency only stops the oscillator at its last value.
    effect->controls().SetLFODepth(100.0f);
    test::Settle(*effect, 3000);
    const float last = effect->controls().lfoValue.Load();
    effect->controls().SetLFOFreq(-1.0f);
    test::Settle(*effect, 3000);
    EXPECT_EQ(effect->controls().lfoValue.Load(), last);
}

}  // namespace
}  // namespace corvane::rotator
