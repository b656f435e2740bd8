#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "flanger_dsp.h"
#include "modulation_test_support.h"
#include "test_support.h"

namespace corvane::flanger {
namespace {

std::unique_ptr<FlangerDsp> Flanger(float hz, float depth, float feedback, float mix,
                                    int rate = 44100) {
    auto effect = std::make_unique<FlangerDsp>();
    effect->Prepare(rate);
    FlangerControls& c = effect->controls();
    c.SetFrequency(hz);
    c.SetDepth(depth);
    c.SetFeedback(feedback);
    c.SetMix(mix);
    effect->Reset();
    return effect;
}

TEST(Flanger, SwingInSamplesDoesNotDependOnTheRate) {
    auto at44 = Flanger(2.0f, 1024.0f, 0.0f, 100.0f, 44100);
    auto at96 = Flanger(2.0f, 1024.0f, 0.0f, 100.0f, 96000);
    // After a reset the swing starts at Depth / 1024 and glides toward Depth x 100 / 1024.
    EXPECT_EQ(at44->state().swing, 1.0f);
    test::Settle(*at44, 20000);
    test::Settle(*at96, 20000);
    EXPECT_NEAR(at44->state().swing, 100.0f, 1e-3f);
    EXPECT_EQ(at44->state().swing, at96->state().swing);
    EXPECT_NEAR(at96->state().increment, 1024.0f * 2.0f / 96000.0f, 1e-7f);
}

TEST(Flanger, HeldSweepIsAFeedbackCombAtTheSwing) {
    // Frequency 0 holds the oscillator at 0: the tap reads the frame just written, so each
    // channel becomes y = x + fb x y' and the output mixes it with the dry input.
    auto effect = Flanger(0.0f, 1024.0f, 50.0f, 50.0f);
    auto buffer = test::Constant(4, 1.0f);
    test::RunFloat(*effect, buffer);
    const float want[] = {1.0f, 1.25f, 1.375f, 1.4375f};
    for (int n = 0; n < 4; ++n) {
        EXPECT_FLOAT_EQ(buffer[2 * n], want[n]) << n;
        EXPECT_FLOAT_EQ(buffer[2 * n + 1], want[n]) << n;
    }
}

TEST(Flanger, SixteenBitOutputScalesBy32768) {
    auto effect = Flanger(0.0f, 0.0f, 0.0f, 0.0f);
    std::vector<std::int16_t> buffer{32767, -32768, 16384, -1};
    effect->Process(buffer.data(), 8, dsp::PcmLayout{2, 2}, 1.0, 1.0);
    EXPECT_EQ(buffer, (std::vector<std::int16_t>{32767, -32768, 16384, -1}));
}

TEST(Flanger, FeedbackTargetHeldWithinPlusMinusOne) {
    FlangerControls c;
    for (const float percent : {100.0f, 250.0f, -400.0f, 1e30f}) {
        c.SetFeedback(percent);
        EXPECT_LE(std::fabs(c.feedback.Load()), 1.0f) << percent;
    }
    c.SetFeedback(100.0f);
    EXPECT_EQ(c.feedback.Load(), 1.0f);
}

}  // namespace
}  // namespace corvane::flanger
