/*
 * Checks a stereo widener that delays a signal in a ring, filters the tap and adds it to one
 * channel while subtracting it from the other. Widener builds an effect whose delay already stands
 * at its target, and RunBuffer then feeds it buffers in place, with ring and glides carrying over
 * between calls. Many tests therefore run a warm-up buffer first and measure on a second one.
 * Expected results rest on the symmetry of the two outputs, on the input itself or on limits of
 * the published state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "test_support.h"
#include "widener_dsp.h"

namespace corvane::widener {
namespace {

constexpr int kRate = 44100;

// One buffer as the filter's Transform runs it.
template <class Sample>
void RunBuffer(WidenerDsp& effect, std::vector<Sample>& buffer, int channels = 2,
               double gainL = 1.0, double gainR = 1.0) {
    effect.BeginBuffer();
    effect.Process(buffer.data(), static_cast<long>(buffer.size() * sizeof(Sample)),
                   dsp::PcmLayout{channels, static_cast<int>(sizeof(Sample))}, gainL, gainR);
}

// Repeatable noise from a 32-bit generator that relies on unsigned wrap-around. The shift keeps 24
// signed bits, which a float holds exactly, so values run from -0.5 to just under 0.5. Different
// seeds keep a warm-up from resembling the signal measured after it.
std::vector<float> Noise(long samples, std::uint32_t seed = 7) {
    std::vector<float> out(samples);
    for (auto& v : out) {
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<float>(static_cast<std::int32_t>(seed) >> 8) / 16777216.0f;
    }
    return out;
}

// The calls keep a fixed order: controls first, then Prepare with the rate, BeginBuffer, and Reset
// last, after which the delay equals its target without any glide.
std::unique_ptr<WidenerDsp> Widener(float depth, float delayMs, float lowCut, int rate = kRate) {
    auto effect = std::make_unique<WidenerDsp>();
    effect->controls().SetDepth(depth);
    effect->controls().SetDelay(delayMs);
    effect->controls().SetLowCut(lowCut);
    effect->Prepare(rate);
    effect->BeginBuffer();
    effect->Reset();
    return effect;
}

TEST(Widener, DelayTargetInSamples) {
    struct Row {
        float delayMs;
        int rate;
        float samples;
    };
    // The target is 99 percent of the nominal delay: 10 ms at 44100 is 441 samples, times 0.99
    // gives 436.59. Zero and negative delays end at one sample.
    const Row rows[] = {{10.0f, 44100, 436.59f}, {100.0f, 44100, 4365.9f},
                        {1.0f, 44100, 43.659f},  {0.0f, 44100, 1.0f},
                        {-5.0f, 48000, 1.0f},    {100.0f, 192000, 19008.0f}};
    for (const auto& row : rows) {
        auto effect = Widener(50.0f, row.delayMs, 13.0f, row.rate);
        EXPECT_NEAR(effect->state().delayTarget, row.samples, row.samples * 1e-6f) << row.delayMs;
        EXPECT_EQ(effect->state().delay, effect->state().delayTarget) << row.delayMs;
    }
}

TEST(Widener, RingLengthIsATenthOfTheRateWithinItsCapacity) {
    struct Row {
        int rate;
        int length;
    };
    // A tenth of the rate holds the longest delay above, 19008 samples in a ring of 19200. At
    // 384000 the tenth would be 38400 and is capped, while tiny, zero and negative rates fall back
    // to the shortest ring.
    const Row rows[] = {{44100, 4410},      {48000, 4800},           {96000, 9600},
                        {192000, 19200},    {384000, kRingCapacity}, {10, kShortestRing},
                        {0, kShortestRing}, {-44100, kShortestRing}};
    for (const auto& row : rows) EXPECT_EQ(RingLength(row.rate), row.length) << row.rate;
}

TEST(Widener, LeftPlusRightIsTheLevelScaledSum) {
    auto effect = Widener(100.0f, 7.0f, 300.0f);
    const auto in = Noise(2 * 20000);
    auto buffer = in;
    RunBuffer(*effect, buffer);
    for (size_t i = 0; i < in.size(); i += 2) {
        // The widening enters the channels with opposite signs and cancels in the sum. The
        // tolerance allows for each output being rounded separately.
        const float sum = static_cast<float>(in[i] + 1e-25) + static_cast<float>(in[i + 1] + 1e-25);
        ASSERT_NEAR(buffer[i] + buffer[i + 1], sum, 1e-5f) << i / 2;
    }
}

TEST(Widener, ZeroDepthPassesTheInputOnceGlided) {
    auto effect = Widener(0.0f, 10.0f, 13.0f);
    // One second of noise lets the glides run out and fills the ring, so a clean pass afterwards
    // is due to the zero depth and not to an empty ring.
    auto warmUp = Noise(2 * kRate, 3);
    RunBuffer(*effect, warmUp);
    const auto in = Noise(2 * 4000, 11);
    auto buffer = in;
    RunBuffer(*effect, buffer);
    for (size_t i = 0; i < in.size(); ++i) ASSERT_NEAR(buffer[i], in[i], 1e-6f) << i;
}

TEST(Widener, FullDepthOnIdenticalInputsAddsAndSubtractsTheFilteredTap) {
    auto effect = Widener(100.0f, 10.0f, 200.0f);
    auto settle = Noise(2 * kRate);
    RunBuffer(*effect, settle);
    const auto mono = test::Sine(6000, 330.0, kRate, 0.5);
    auto buffer = test::Interleave(mono, mono);
    RunBuffer(*effect, buffer);
    double widening = 0;
    for (size_t i = 0; i < mono.size(); ++i) {
        const float m = static_cast<float>(mono[i] + 1e-25);
        // With equal inputs, whatever the left output has beyond the input is the widening, and
        // the right output must lack the same amount.
        const float w = buffer[2 * i] - m;
        ASSERT_NEAR(m - buffer[2 * i + 1], w, 1e-6f) << i;
        widening = std::fmax(widening, std::fabs(w));
    }
    // A 330 Hz tone 436.59 samples late, well above the cut-off, comes back at full level.
    EXPECT_GT(widening, 0.4);
}

TEST(Widener, ResetClearsTheRingSoNoWideningBeforeTheDelay) {
    auto effect = Widener(100.0f, 10.0f, 13.0f);
    auto before = Noise(2 * 3000);
    RunBuffer(*effect, before);
    effect->Reset();
    // 400 frames are fewer than the 436.59 of the delay, so the tap meets only cleared samples.
    // The 3000 frames before the Reset would have left noise within its reach.
    const auto in = Noise(2 * 400, 5);
    auto buffer = in;
    RunBuffer(*effect, buffer);
    for (size_t i = 0; i < in.size(); ++i) ASSERT_NEAR(buffer[i], in[i], 1e-7f) << i;
}

TEST(Widener, DelayGlidesAboutOneThousandthOfTheDistancePerFrame) {
    auto effect = Widener(50.0f, 10.0f, 13.0f);
    effect->controls().SetDelay(100.0f);
    std::vector<float> frame(2, 0.1f);
    RunBuffer(*effect, frame);
    const float target = effect->state().delayTarget;
    // The distance is 4365.9 - 436.59 = 3929.31 samples, so one frame should move the delay by
    // about 3.93.
    const float moved = effect->state().delay - 436.59f;
    EXPECT_NEAR(moved / (target - 436.59f), 0.001, 1e-5);
}

TEST(Widener, MonoStreamIsOnlyScaledByTheLeftLevel) {
    auto effect = Widener(100.0f, 10.0f, 13.0f);
    const auto in = test::Sine(1000, 300.0, kRate, 0.5);
    auto buffer = in;
    // Full depth and a right level of 2.0 must both have no effect on a single channel.
    RunBuffer(*effect, buffer, 1, 0.5, 2.0);
    for (size_t i = 0; i < in.size(); ++i) {
        ASSERT_EQ(buffer[i], static_cast<float>(in[i] * 0.5 + 1e-25)) << i;
    }
}

// Run under the sanitizers: any tap or write outside the ring is reported there.
TEST(Widener, TapsStayInsideTheRingAtEveryRateAndDelay) {
    // Covers delays inside the range, far beyond the ring, negative and non-finite; each has to
    // end as a usable tap position.
    const float delays[] = {1.0f,
                            100.0f,
                            1000.0f,
                            1e9f,
                            std::numeric_limits<float>::max(),
                            -1e9f,
                            std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    // The rates give rings of 9600 and 19200 samples, the capped length, 800, and the shortest
    // one.
    for (const int rate : {96000, 192000, 384000, 8000, 1}) {
        for (const float delay : delays) {
            auto effect = Widener(100.0f, 100.0f, 13.0f, rate);
            auto warmUp = Noise(2 * 25000);
            RunBuffer(*effect, warmUp);
            // The delay changes on a running effect, so the tap glides across a filled ring while
            // the write position keeps wrapping.
            effect->controls().SetDelay(delay);
            auto buffer = Noise(2 * 25000, 9);
            RunBuffer(*effect, buffer);
            const WidenerState& s = effect->state();
            EXPECT_GE(s.delay, 1.0f) << rate << " " << delay;
            EXPECT_TRUE(std::isfinite(s.delay)) << rate << " " << delay;
            EXPECT_LT(s.writePosition, s.ringLength) << rate << " " << delay;
            // The output is checked as well, because a bad tap or filter value can reach the
            // samples while the delay itself looks sound.
            for (const float v : buffer) ASSERT_TRUE(std::isfinite(v)) << rate << " " << delay;
        }
    }
}

TEST(Widener, NanDelayHoldsTheOneSampleMinimum) {
    auto effect = Widener(100.0f, std::numeric_limits<float>::quiet_NaN(), 13.0f);
    EXPECT_EQ(effect->state().delayTarget, 1.0f);
    std::vector<float> frames(2 * 100, 0.25f);
    RunBuffer(*effect, frames);
    // Exact equality after 100 frames shows that the glide stays put at its target and that no NaN
    // entered the delay, since NaN compares unequal to everything.
    EXPECT_EQ(effect->state().delay, 1.0f);
}

}  // namespace
}  // namespace corvane::widener
