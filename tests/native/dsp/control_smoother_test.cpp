#include "dsp/control_smoother.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(UpdateFrames<SmootherForm::kA>(44, 100), (std::vector<int>{1, 46, 91}));
    EXPECT_EQ(UpdateFrames<SmootherForm::kA>(30, 70), (std::vector<int>{1, 32, 63}));
    EXPECT_EQ(UpdateFrames<SmootherForm::kA>(0, 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(UpdateFrames<SmootherForm::kA>(-5, 4), (std::vector<int>{1, 2, 3, 4}));
}

TEST(ControlSmoother, FormBUpdatesSecondFrameThenEveryPeriodPlusTwo) {
    EXPECT_EQ(UpdateFrames<SmootherForm::kB>(44, 100), (std::vector<int>{2, 48, 94}));
    EXPECT_EQ(UpdateFrames<SmootherForm::kB>(0, 7), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(UpdateFrames<SmootherForm::kB>(-1, 4), (std::vector<int>{2, 3, 4}));
}

TEST(ControlSmoother, GlideCoversNinetyPercentOfAStepInTwentyTwoUpdates) {
    const ControlSmoother<SmootherForm::kA> smoother;
    float v = 0.0f;
    for (int i = 0; i < 21; ++i) v = smoother.Glide(v, 1.0f);
    EXPECT_LT(v, 0.9f);
    v = smoother.Glide(v, 1.0f);
    EXPECT_GT(v, 0.9f);
}

}  // namespace
}  // namespace corvane::dsp
