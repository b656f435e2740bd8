/*
 * Checks the tremolo's gain range, its oscillator step and what a reset leaves alone. The
 * increment is a control-side target available as soon as a setter or Prepare returns, while the
 * depth in use glides over processed frames, so the gain is measured on constant input only after
 * a long settling run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "modulation_test_support.h"
#include "test_support.h"
#include "tremolo_dsp.h"

namespace corvane::tremolo {
namespace {

std::unique_ptr<TremoloDsp> Tremolo(float hz, float depth, int rate = 44100) {
    auto effect = std::make_unique<TremoloDsp>();
    effect->Prepare(rate);
    effect->controls().SetRate(hz);
    effect->controls().SetDepth(depth);
    effect->Reset();
    return effect;
}

TEST(Tremolo, GainRangePerDepth) {
    struct Row {
        float depth;
        float lowest;
        float highest;
    };
    // With d = Depth / 100 the gain runs from d - 1 to 2d - 1. Depth 40 gives -0.6 to -0.2, so the
    // signal is inverted throughout, and Depth 200 gives 1 to 3.
    const Row rows[] = {{100.0f, 0.0f, 1.0f},
                        {40.0f, -0.6f, -0.2f},
                        {0.0f, -1.0f, -1.0f},
                        {140.0f, 0.4f, 1.8f},
                        {200.0f, 1.0f, 3.0f}};
    for (const auto& row : rows) {
        auto effect = Tremolo(5.0f, row.depth);
        // The depth glides from the constructor's 1.0.
        test::Settle(*effect, 20000, 1);
        // Mono and stereo get the same gain.
        auto buffer = test::Constant(20000, 1.0f);
        // 20000 frames at 5 Hz cover more than two cycles of 8820 frames, so both extremes are
        // met.
        test::RunFloat(*effect, buffer);
        for (size_t i = 0; i < buffer.size(); i += 2) ASSERT_EQ(buffer[i], buffer[i + 1]);
        const auto [lowest, highest] = std::minmax_element(buffer.begin(), buffer.end());
        EXPECT_NEAR(*lowest, row.lowest, 1e-4f) << row.depth;
        EXPECT_NEAR(*highest, row.highest, 1e-4f) << row.depth;
    }
}

TEST(Tremolo, AudioRateIncrementAndTheRateChange) {
    auto effect = Tremolo(400.0f, 100.0f);
    // 1024 steps make one cycle: 400 x 1024 / 44100 = 9.2880, and 400 x 1024 / 96000 = 4.2667
    // after the rate change.
    EXPECT_NEAR(effect->controls().increment.Load(), 9.2880f, 1e-4f);
    effect->Prepare(96000);
    EXPECT_NEAR(effect->controls().increment.Load(), 4.2667f, 1e-4f);
}

TEST(Tremolo, ResetRestartsThePhaseOnly) {
    auto effect = Tremolo(3.0f, 70.0f);
    test::Settle(*effect, 1000);
    // A copy, so that the reset cannot change the values compared against.
    const TremoloState before = effect->state();
    effect->Reset();
    EXPECT_EQ(effect->state().lfo.phase, 0.0f);
    EXPECT_EQ(effect->state().depth, before.depth);
    EXPECT_EQ(effect->state().increment, before.increment);
}

}  // namespace
}  // namespace corvane::tremolo
