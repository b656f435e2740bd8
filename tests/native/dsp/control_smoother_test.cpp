/*
 * Checks the two halves of a control-rate smoother: Step, which says on which frames an update is
 * due, and Glide, which moves a value one update towards its target. The two forms differ in how
 * they count the period. Glide leaves the countdown alone, so one const smoother can move several
 * values on the same update.
 */
#include "dsp/control_smoother.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace corvane::dsp {
namespace {

template <SmootherForm kForm>
std::vector<int> UpdateFrames(int period, int frames) {
    ControlSmoother<kForm> smoother;
    smoother.period = period;
    std::vector<int> updates;
    for (int frame = 1; frame <= frames; ++frame) {
        if (smoother.Step()) updates.push_back(frame);
    }
    return updates;
}

TEST(ControlSmoother, FormAUpdatesFirstFrameThenEveryPeriodPlusOne) {
    // With period 44 the gap is 45 frames: 1, 46, 91. Zero and negative periods update on every
    // frame.
    EXPECT_EQ(UpdateFrames<SmootherForm::kA>(44, 100), (std::vector<int>{1, 46, 91}));
    EXPECT_EQ(UpdateFrames<SmootherForm::kA>(30, 70), (std::vector<int>{1, 32, 63}));
    EXPECT_EQ(UpdateFrames<SmootherForm::kA>(0, 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(UpdateFrames<SmootherForm::kA>(-5, 4), (std::vector<int>{1, 2, 3, 4}));
}

TEST(ControlSmoother, FormBUpdatesSecondFrameThenEveryPeriodPlusTwo) {
    EXPECT_EQ(UpdateFrames<SmootherForm::kB>(44, 100), (std::vector<int>{2, 48, 94}));
    EXPECT_EQ(UpdateFrames<SmootherForm::kB>(0, 7), (std::vector<int>{2, 4, 6}));
    // A period of -1 is not the same as 0 in this form: after frame 2 the gap is one frame instead
    // of two.
    EXPECT_EQ(UpdateFrames<SmootherForm::kB>(-1, 4), (std::vector<int>{2, 3, 4}));
}

TEST(ControlSmoother, GlideCoversNinetyPercentOfAStepInTwentyTwoUpdates) {
    const ControlSmoother<SmootherForm::kA> smoother;
    float v = 0.0f;
    // With the default weights the distance left shrinks to 0.9 per update: 0.9^21 = 0.109, then
    // 0.9^22 = 0.098.
    for (int i = 0; i < 21; ++i) v = smoother.Glide(v, 1.0f);
    EXPECT_LT(v, 0.9f);
    v = smoother.Glide(v, 1.0f);
    EXPECT_GT(v, 0.9f);
}

TEST(ControlSmoother, GlideFiniteHoldsOnANonFiniteTarget) {
    const ControlSmoother<SmootherForm::kA> smoother;
    for (const float target : {std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(smoother.GlideFinite(0.7f, target), 0.7f) << target;
    }
    EXPECT_EQ(smoother.GlideFinite(0.7f, 1.0f), smoother.Glide(0.7f, 1.0f));
}

// In double arithmetic the step maps a value at its target to itself, for any value.
TEST(ControlSmoother, DoubleGlideKeepsAValueAtItsTarget) {
    // As stored, 0.01f + 0.99f is about 1 + 9e-9, an excess that must vanish in rounding for the
    // value to hold.
    const ControlSmoother<SmootherForm::kA, Arithmetic::kDouble> smoother{0, 44, 0.01f, 0.99f};
    for (const float v : {0.99997862f, 0.5f, -0.3f, 1e-20f, 3e38f, 0.0f}) {
        EXPECT_EQ(smoother.Glide(v, v), v) << v;
    }
}

}  // namespace
}  // namespace corvane::dsp
