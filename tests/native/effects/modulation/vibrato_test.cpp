/*
 * Checks the vibrato's two derived targets, oscillator increment and delay swing, and the state
 * that follows them. Both targets depend on the rate and are ready once the setters or Prepare
 * return; the values used for sound glide toward them while buffers run. A reset restarts the
 * phase but keeps the glided values, so the test of zero depth needs a long silent run first.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "modulation_test_support.h"
#include "test_support.h"
#include "vibrato_dsp.h"
#include "vibrato_presets.h"

namespace corvane::vibrato {
namespace {

std::unique_ptr<VibratoDsp> Vibrato(float hz, float depth, int rate = 44100) {
    auto effect = std::make_unique<VibratoDsp>();
    effect->Prepare(rate);
    effect->controls().SetFrequency(hz);
    effect->controls().SetDepth(depth);
    effect->Reset();
    return effect;
}

TEST(Vibrato, IncrementAndSwingTargets) {
    struct Row {
        const char* name;
        float hz;
        float depth;
        int rate;
        float increment;
        float swing;
    };
    // The rows depend on the order of the presets: index 4 must stay the fast one and index 3 the
    // one whose swing reaches the cap.
    const VibratoBlock& ringer = kVibratoPresets[4].block;
    const VibratoBlock& superSlow = kVibratoPresets[3].block;
    // The increment is Frequency x 1024 / rate and the swing is Depth / increment, up to
    // kLongestSwing. At 96 kHz, 200 x 1024 / 96000 = 2.1333 and 100 / 2.1333 = 46.875. At
    // frequency 0 the swing would be 0.4 / 2.322e-5, about 17227, so the cap applies.
    const Row rows[] = {
        {kVibratoPresets[4].name, ringer.frequency.value, ringer.depth.value, 44100, 4.6440f,
         21.533f},
        {kVibratoPresets[3].name, superSlow.frequency.value, superSlow.depth.value, 44100,
         0.0016254f, kLongestSwing},
        // Frequency 0 runs at 0.001 Hz, capped for any Depth above about 0.38.
        {"rate 0", 0.0f, 0.4f, 44100, 2.322e-5f, kLongestSwing},
        {"rate NaN", std::numeric_limits<float>::quiet_NaN(), 0.4f, 44100, 2.322e-5f,
         kLongestSwing},
        {"96 kHz", 200.0f, 100.0f, 96000, 2.1333f, 46.875f},
    };
    for (const auto& row : rows) {
        auto effect = Vibrato(row.hz, row.depth, row.rate);
        // Tolerances are relative because the increments span from about 0.00002 to 4.6.
        EXPECT_NEAR(effect->controls().increment.Load(), row.increment, row.increment * 1e-4f)
            << row.name;
        EXPECT_NEAR(effect->controls().swing.Load(), row.swing, row.swing * 1e-4f) << row.name;
    }
}

TEST(Vibrato, DepthZeroGivesTheScaledInput) {
    auto effect = Vibrato(5.0f, 0.0f);
    // The swing glides down from the constructor's 21.5 samples.
    test::Settle(*effect, 200000);
    const auto in =
        test::Interleave(test::Sine(3000, 440.0, 44100, 0.5), test::Sine(3000, 330.0, 44100, 0.5));
    // Process works in place, so the input is kept apart for the comparison.
    auto buffer = in;
    test::RunFloat(*effect, buffer, 2, 0.5, 2.0);
    for (size_t i = 0; i < in.size(); ++i) {
        const double gain = i % 2 == 0 ? 0.5 : 2.0;
        // Each output sample is compared with the input at the same index, so any remaining delay
        // fails as well as a wrong level. Unequal gains show that left and right are not swapped.
        ASSERT_NEAR(buffer[i], in[i] * gain, 1e-6f) << i;
    }
}

TEST(Vibrato, ResetKeepsTheSmoothedValues) {
    auto effect = Vibrato(200.0f, 100.0f);
    test::Settle(*effect, 5000);
    // Copied before the reset; 5000 frames have moved the phase, so finding it at 0 afterwards is
    // the reset's doing.
    const VibratoState before = effect->state();
    effect->Reset();
    EXPECT_EQ(effect->state().increment, before.increment);
    EXPECT_EQ(effect->state().swing, before.swing);
    EXPECT_EQ(effect->state().lfo.phase, 0.0f);
}

TEST(Vibrato, RateChangeDerivesBothTargetsAgain) {
    auto effect = Vibrato(200.0f, 100.0f);
    effect->Prepare(96000);
    // Read straight after Prepare with no buffer run, since these are the targets and not the
    // glided values.
    EXPECT_NEAR(effect->controls().increment.Load(), 2.1333f, 1e-4f);
    EXPECT_NEAR(effect->controls().swing.Load(), 46.875f, 1e-3f);
}

}  // namespace
}  // namespace corvane::vibrato
