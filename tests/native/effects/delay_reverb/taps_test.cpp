/*
 * Checks a delay with three taps, where the third lies at the sum of the first two delays. The
 * delays glide from zero toward their targets frame by frame, so tests that need exact positions
 * first run silence through the effect and then send an impulse. The others read the targets in
 * the controls or the gliding delays in the state, and cover gains, rate changes, extreme delays
 * and independence from buffer sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "delay_reverb_support.h"
#include "taps_dsp.h"
#include "test_support.h"

namespace corvane::taps {
namespace {

using test::FirstAbove;
using test::RunBuffer;

// Reset does not jump to the set delays; they still start at zero and glide. The attenuations are
// left at the constructor's values.
std::unique_ptr<TapsDsp> Taps(float d1, float d2, float mix, int rate = 44100) {
    auto effect = std::make_unique<TapsDsp>();
    EXPECT_TRUE(effect->HasMemory());
    effect->Prepare(rate);
    effect->controls().SetDelay(0, d1);
    effect->controls().SetDelay(1, d2);
    effect->controls().SetMix(mix);
    effect->Reset();
    return effect;
}

TEST(Taps, HundredMillisecondsSettlesOnTap4409) {
    // The glide approaches 4410 from below and lands a hair low.
    auto effect = Taps(100.0f, 100.0f, 50.0f);
    // Each frame closes 0.5 % of the remaining distance, so after 20000 frames the rest, 4410 x
    // 0.995^20000, is negligible.
    std::vector<float> silence(2 * 20000, 0.0f);
    RunBuffer(*effect, silence, 2);
    EXPECT_EQ(static_cast<long>(effect->state().delay[0]), 4409);
    EXPECT_LT(effect->state().delay[0], 4410.0);
}

TEST(Taps, AttenuationGains) {
    // The gain is 10^(-dB / 20), so 6 dB gives 0.501 and 36 dB gives 0.0158.
    EXPECT_FLOAT_EQ(TapGain(0.0f), 1.0f);
    EXPECT_NEAR(TapGain(6.0f), 0.501f, 0.001f);
    EXPECT_NEAR(TapGain(36.0f), 0.0158f, 0.0001f);
    EXPECT_NEAR(TapGain(96.0f), 1.58e-5f, 1e-7f);
}

TEST(Taps, ZeroMillisecondsPassesTheInput) {
    // All three taps 0 frames behind: each is the current input.
    auto effect = Taps(0.0f, 0.0f, 100.0f);
    effect->controls().SetAttenuation(0, 0.0f);
    effect->controls().SetAttenuation(1, 6.0f);
    effect->controls().SetAttenuation(2, 96.0f);
    const auto source = test::Sine(1000, 300.0, 44100, 0.3);
    auto buffer = source;
    RunBuffer(*effect, buffer, 1);
    // The taps are summed without scaling, so the output is about 1.501 times the input. The
    // comparison starts at the first sample, so the attenuations set after Reset must apply at
    // once.
    const float gains = 1.0f + TapGain(6.0f) + TapGain(96.0f);
    for (size_t i = 0; i < source.size(); ++i) ASSERT_NEAR(buffer[i], gains * source[i], 1e-6f);
}

TEST(Taps, TheThirdTapIsTheSumOfTheFirstTwo) {
    auto effect = Taps(10.0f, 25.0f, 100.0f);
    std::vector<float> settle(2 * 5000, 0.0f);
    RunBuffer(*effect, settle, 2);
    auto buffer = test::Impulse(2 * 3000, 2);
    RunBuffer(*effect, buffer, 2);
    // Settled on 441 and 1102 frames (1102.5 truncated).
    EXPECT_EQ(FirstAbove(buffer, 1e-6f), 2 * 441);
    // Each search starts one frame past the previous echo. The third is due at 441 + 1102 = 1543
    // frames.
    EXPECT_EQ(FirstAbove(buffer, 1e-6f, 2 * 442), 2 * 1102);
    EXPECT_EQ(FirstAbove(buffer, 1e-6f, 2 * 1103), 2 * 1543);
}

TEST(Taps, OutsideDelaysStayInsideTheRing) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    for (const float ms : {kNaN, kInf, -kInf, 1e9f, -1e9f, 2000.0f}) {
        for (const int channels : {1, 2}) {
            auto effect = Taps(ms, 2000.0f, 100.0f);
            auto buffer = test::Sine(60000, 200.0, 44100, 0.5);
            RunBuffer(*effect, buffer, channels);
            // The second run takes the first run's output as its input and lets the delays glide
            // further toward their targets.
            RunBuffer(*effect, buffer, channels);
            for (const float v : buffer) ASSERT_TRUE(std::isfinite(v)) << ms;
            EXPECT_TRUE(std::isfinite(effect->state().delay[0])) << ms;
            EXPECT_LE(effect->state().delay[0], kLongestDelay) << ms;
        }
    }
}

TEST(Taps, ATapBeyondTheRingWrapsRoundIt) {
    // 3000 + 3000 ms of stereo is more than the ring's 176400 frames: the third tap comes first.
    auto effect = Taps(3000.0f, 3000.0f, 100.0f);
    std::vector<float> settle(2 * 20000, 0.0f);
    RunBuffer(*effect, settle, 2);
    // The settled delay is read back because truncation can leave it one frame under 3000 x 44.1 =
    // 132300.
    const long each = static_cast<long>(effect->state().delay[0]);
    EXPECT_EQ(each, static_cast<long>(effect->state().delay[1]));
    auto buffer = test::Impulse(2 * 100000, 2);
    RunBuffer(*effect, buffer, 2);
    // The ring is kRingFloats / 2 = 176400 frames long, so the third tap lands near 264600 -
    // 176400 = 88200. That is inside the 100000 frames, while the first two taps are not.
    EXPECT_EQ(FirstAbove(buffer, 1e-6f), 2 * (2 * each - kRingFloats / 2));
}

TEST(Taps, TheDelaysFollowANewRate) {
    auto effect = Taps(100.0f, 250.0f, 50.0f);
    EXPECT_FLOAT_EQ(effect->controls().delayTarget[0].Load(), 4410.0f);
    // No setter runs again: Prepare must work out the targets from the milliseconds last set, 100
    // x 48 = 4800 and 250 x 48 = 12000.
    effect->Prepare(48000);
    EXPECT_FLOAT_EQ(effect->controls().delayTarget[0].Load(), 4800.0f);
    EXPECT_FLOAT_EQ(effect->controls().delayTarget[1].Load(), 12000.0f);
}

TEST(Taps, StartsFromItsConstructorValuesAndGlidesOutFromZero) {
    auto effect = std::make_unique<TapsDsp>();
    // 8820 and 17640 frames are 200 and 400 ms at 44100 Hz, in place before any Prepare.
    EXPECT_FLOAT_EQ(effect->controls().delayTarget[0].Load(), 8820.0f);
    EXPECT_FLOAT_EQ(effect->controls().delayTarget[1].Load(), 17640.0f);
    EXPECT_EQ(effect->state().delay[0], 0.0);
    effect->Reset();
    std::vector<float> buffer(2 * 10, 0.0f);
    RunBuffer(*effect, buffer, 2);
    // Ten stereo frames are ten glide steps, each leaving 0.995 of the distance, so the delay has
    // reached about 431 of 8820 frames.
    EXPECT_NEAR(effect->state().delay[0], 8820.0 * (1.0 - std::pow(0.995, 10)), 1e-6);
}

TEST(Taps, SameOutputForEveryBufferSplit) {
    const auto source = test::Interleave(test::Sine(30000, 440.0, 44100, 0.4),
                                         test::Sine(30000, 660.0, 44100, 0.4));
    // The third tap, at 5292 + 11025 = 16317 frames, still falls within the 30000. The glide also
    // runs during the test, so it must advance per frame and not per buffer.
    auto make = [] { return Taps(120.0f, 250.0f, 50.0f); };
    auto process = [](TapsDsp& effect, auto* data, long bytes) {
        effect.Process(data, bytes, dsp::PcmLayout{2, static_cast<int>(sizeof(*data))}, 1.0, 1.0);
    };
    test::ExpectSameOutputForEverySplit<float>(source, make, process);
    test::ExpectSameOutputForEverySplit<std::int16_t>(source, make, process);
}

}  // namespace
}  // namespace corvane::taps
