/*
 * Checks pan position, volume, glide timing and the fine level table. The pan state runs from 0
 * (left) to 1 (right) with 0.5 as centre; the right channel is scaled by it and the left by one
 * minus it. Reset jumps to the values just set, so tests call it to skip the glide, and the glide
 * test leaves it out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "dsp/level_gain_table.h"
#include "pan_dsp.h"
#include "test_support.h"

namespace corvane::pan {
namespace {

template <class Sample>
void RunBuffer(PanDsp& effect, std::vector<Sample>& buffer, int channels = 2, double gainL = 1.0,
               double gainR = 1.0) {
    effect.Process(buffer.data(), static_cast<long>(buffer.size() * sizeof(Sample)),
                   dsp::PcmLayout{channels, static_cast<int>(sizeof(Sample))}, gainL, gainR);
}

TEST(Pan, PositionAndVolumeScaleTheChannels) {
    struct Row {
        float pan;
        float volumeDb;
        float leftFactor;
        float rightFactor;
    };
    // The last two rows use -36 dB = 10^(-36/20) = 0.0158489, multiplied by the pan factor of each
    // channel.
    const Row rows[] = {{0.0f, 0.0f, 0.5f, 0.5f},
                        {100.0f, 0.0f, 0.0f, 1.0f},
                        {-100.0f, 0.0f, 1.0f, 0.0f},
                        {0.0f, -36.0f, 0.5f * 0.0158489f, 0.5f * 0.0158489f},
                        {-100.0f, -36.0f, 0.0158489f, 0.0f}};
    for (const auto& row : rows) {
        PanDsp effect;
        effect.controls().SetPan(row.pan);
        effect.controls().SetVolume(row.volumeDb);
        // Without this the single frame below would still use the centre position, as the first
        // glide update comes only on the second frame.
        effect.Reset();
        std::vector<float> frame{0.8f, -0.6f};
        RunBuffer(effect, frame);
        EXPECT_NEAR(frame[0], 0.8f * row.leftFactor, 1e-7f) << row.pan << " " << row.volumeDb;
        EXPECT_NEAR(frame[1], -0.6f * row.rightFactor, 1e-7f) << row.pan << " " << row.volumeDb;
    }
}

TEST(Pan, FirstGlideUpdateComesOnTheSecondFrameThenEvery46th) {
    PanDsp effect;
    effect.controls().SetPan(100.0f);
    std::vector<float> frame(2, 0.1f);
    std::vector<long> updates;
    float last = effect.state().pan;
    for (long i = 0; i < 200; ++i) {
        RunBuffer(effect, frame);
        // An update is recognised by the change it makes. The target 1.0 is still well away from
        // the state after 200 frames, so no update goes unnoticed.
        if (effect.state().pan != last) updates.push_back(i);
        last = effect.state().pan;
    }
    EXPECT_EQ(updates, (std::vector<long>{1, 47, 93, 139, 185}));
    EXPECT_FLOAT_EQ(effect.controls().panTarget.Load(), 1.0f);
}

TEST(Pan, FineLevelTableSelectsOneThirdDecibelSteps) {
    const dsp::FineLevelGainTable table;
    struct Row {
        float db;
        int index;
    };
    // The index is db * 3 + 54 with the fraction dropped, not rounded: 0.2 gives 54.6 and selects
    // 54, 0.4 gives 55.2 and selects 55, -0.2 gives 53.4 and selects 53.
    const Row rows[] = {{0.0f, 54}, {-18.0f, 0}, {18.0f, 108}, {-0.2f, 53},
                        {0.2f, 54}, {0.4f, 55},  {0.12f, 54},  {0.36f, 55}};
    for (const auto& row : rows) {
        EXPECT_DOUBLE_EQ(table.Gain(row.db), std::pow(10.0, (row.index - 54) / 60.0)) << row.db;
    }
}

TEST(Pan, MonoStreamIsOnlyScaledByTheLeftLevel) {
    PanDsp effect;
    // In stereo these settings would silence the left channel, so any use of them on the mono
    // stream would show.
    effect.controls().SetPan(100.0f);
    effect.controls().SetVolume(-36.0f);
    effect.Reset();
    const auto in = test::Sine(500, 300.0, 44100, 0.5);
    auto buffer = in;
    RunBuffer(effect, buffer, 1, 0.5, 2.0);
    for (size_t i = 0; i < in.size(); ++i) {
        ASSERT_EQ(buffer[i], static_cast<float>(in[i] * 0.5 + 1e-25)) << i;
    }
}

TEST(Pan, NonFiniteSetterValuesHoldTheGlide) {
    PanDsp effect;
    effect.controls().SetPan(std::numeric_limits<float>::quiet_NaN());
    effect.controls().SetVolume(1e30f);
    // Reset normally snaps to the target; with a NaN pan the state must stay at 0.5 here and
    // through the glide updates that follow.
    effect.Reset();
    auto buffer =
        test::Interleave(test::Sine(300, 300.0, 44100, 0.5), test::Sine(300, 500.0, 44100, 0.5));
    RunBuffer(effect, buffer);
    for (const float v : buffer) ASSERT_TRUE(std::isfinite(v));
    EXPECT_EQ(effect.state().pan, 0.5f);
}

}  // namespace
}  // namespace corvane::pan
