/*
 * Checks one reverb network in its two variants, a hall (bigspace) and a room (smallspace).
 * Settings go in as page values, mostly percentages, and Reset makes them the working values;
 * tests then read either the processed buffer or the network's smoothed and target state. They
 * cover stability at and beyond the page's limits, the parameter glide, single tap gains and
 * independence from buffer sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "bigspace_dsp.h"
#include "delay_reverb_support.h"
#include "smallspace_dsp.h"
#include "test_support.h"

namespace corvane::nested_reverb {
namespace {

using test::RunBuffer;

// Reset must follow the setters: it puts the smoothed values at the chosen settings, while a
// setter called afterwards moves them gradually, as the glide test shows.
template <class Dsp>
std::unique_ptr<Dsp> Reverb(float diffusion, float brightness, float feedback, float mix) {
    auto effect = std::make_unique<Dsp>();
    EXPECT_TRUE(effect->HasMemory());
    effect->controls().SetDiffusion(diffusion);
    effect->controls().SetBrightness(brightness);
    effect->controls().SetFeedback(feedback);
    effect->controls().SetMix(mix);
    effect->Reset();
    return effect;
}

// Peak magnitude of one channel of an interleaved stereo buffer over [first, end) frames.
double Peak(const std::vector<float>& x, long first, long end) {
    double peak = 0;
    // The indexes run from 2 x first to 2 x end, so left and right samples both count toward the
    // peak.
    for (long i = 2 * first; i < 2 * end; ++i) peak = std::fmax(peak, std::fabs(x[i]));
    return peak;
}

// Sends a burst of 0.1 s into a fully wet reverb, then silence, and compares the tenth second with
// the first. A loop gain above 1 would make the late peak the larger one.
template <class Dsp>
void ExpectBoundedTail(float diffusion, float brightness, float feedback) {
    auto effect = Reverb<Dsp>(diffusion, brightness, feedback, 100.0f);
    constexpr long kSecond = 44100;
    auto buffer = test::Interleave(test::Sine(10 * kSecond, 523.0, 44100, 0.5),
                                   test::Sine(10 * kSecond, 311.0, 44100, 0.5));
    for (long i = 2 * kSecond / 10; i < static_cast<long>(buffer.size()); ++i) buffer[i] = 0.0f;
    RunBuffer(*effect, buffer, 2);
    const double early = Peak(buffer, 0, kSecond);
    EXPECT_LE(Peak(buffer, 9 * kSecond, 10 * kSecond), early) << diffusion << " " << feedback;
    // The comparison above is relative, so a fixed ceiling is needed to catch a network that has
    // already grown huge within the first second.
    EXPECT_LT(early, 20.0);
}

TEST(NestedReverb, PageLimitsWithFullFeedbackAndBrightnessStayBounded) {
    ExpectBoundedTail<bigspace::BigspaceDsp>(140.0f, 100.0f, 100.0f);
    ExpectBoundedTail<smallspace::SmallspaceDsp>(100.0f, 100.0f, 100.0f);
}

TEST(NestedReverb, ValuesBeyondThePageAreHeldToAStableNetwork) {
    // Diffusion, brightness and feedback are each pushed past the hall's limits of 140, 100 and
    // 100; the next two calls try values below zero.
    ExpectBoundedTail<bigspace::BigspaceDsp>(1000.0f, 300.0f, 500.0f);
    ExpectBoundedTail<smallspace::SmallspaceDsp>(1000.0f, -50.0f, 500.0f);
    ExpectBoundedTail<smallspace::SmallspaceDsp>(-100.0f, 100.0f, 100.0f);
}

TEST(NestedReverb, DiffusionStartsAtItsWorkingValueAfterAReset) {
    auto hall = Reverb<bigspace::BigspaceDsp>(137.0f, 90.0f, 50.0f, 75.0f);
    EXPECT_FLOAT_EQ(hall->network().state().smoothed.diffusion, 1.37f);
    // The target carries an extra factor of 1.4 that the smoothed value does not: 137 gives 1.37
    // smoothed and 1.918 as the target.
    EXPECT_FLOAT_EQ(hall->network().state().target.diffusion, 1.4f * 1.37f);
    auto room = Reverb<smallspace::SmallspaceDsp>(60.0f, 45.0f, 50.0f, 80.0f);
    EXPECT_FLOAT_EQ(room->network().state().smoothed.diffusion, 0.6f);
}

TEST(NestedReverb, TheGlideStepsInMonoFramesToo) {
    auto hall = Reverb<bigspace::BigspaceDsp>(0.0f, 100.0f, 0.0f, 0.0f);
    hall->controls().SetMix(100.0f);
    // The expected 0.19 is two glide steps that each close a tenth of the gap to 1: 0, 0.1, 0.19.
    // The 46 samples must count as 46 frames; taken as stereo they would be 23.
    std::vector<float> mono(46, 0.0f);
    RunBuffer(*hall, mono, 1);
    EXPECT_FLOAT_EQ(hall->network().state().smoothed.mix, 1.0f - 0.81f);
}

TEST(NestedReverb, MixZeroIsTheDryInput) {
    auto room = Reverb<smallspace::SmallspaceDsp>(60.0f, 45.0f, 50.0f, 0.0f);
    const auto source = test::Sine(2 * 20000, 700.0, 44100, 0.5);
    auto buffer = source;
    RunBuffer(*room, buffer, 2);
    for (size_t i = 0; i < source.size(); ++i) ASSERT_NEAR(buffer[i], source[i], 1e-6f) << i;
}

TEST(NestedReverb, DiffusionZeroGivesDistinctEchoes) {
    // The hall's left taps at 851, 7001 and 12415 read pure delays of the input (brightness 1).
    auto hall = Reverb<bigspace::BigspaceDsp>(0.0f, 100.0f, 0.0f, 100.0f);
    auto buffer = test::Impulse(2 * 13000, 2);
    RunBuffer(*hall, buffer, 2);
    // Each expected value is the impulse's 0.5 times one tap's gain, so this one is 0.3 and the
    // next two are -0.1 and 0.05.
    EXPECT_NEAR(buffer[2 * 851], 0.5f * 0.6f, 1e-6f);
    EXPECT_NEAR(buffer[2 * 7001], 0.5f * -0.2f, 1e-6f);
    EXPECT_NEAR(buffer[2 * 12415], 0.5f * 0.1f, 1e-6f);
    // The odd index is the right channel. Its tap at frame 657 is the earliest of both channels,
    // so the search below must find nothing before it.
    EXPECT_NEAR(buffer[2 * 657 + 1], 0.5f * -0.7f, 1e-6f);
    EXPECT_EQ(test::FirstAbove(buffer, 1e-6f), 2 * 657 + 1);
}

TEST(NestedReverb, SameOutputForEveryBufferSplit) {
    const auto source = test::Interleave(test::Sine(30000, 440.0, 44100, 0.4),
                                         test::Sine(30000, 660.0, 44100, 0.4));
    // Taking the shared base type lets one lambda run both the hall and the room.
    auto process = [](NestedReverbDsp& effect, auto* data, long bytes) {
        effect.Process(data, bytes, dsp::PcmLayout{2, static_cast<int>(sizeof(*data))}, 1.0, 1.0);
    };
    auto hall = [] { return Reverb<bigspace::BigspaceDsp>(120.0f, 80.0f, 70.0f, 60.0f); };
    auto room = [] { return Reverb<smallspace::SmallspaceDsp>(80.0f, 50.0f, 70.0f, 60.0f); };
    test::ExpectSameOutputForEverySplit<float>(source, hall, process);
    test::ExpectSameOutputForEverySplit<std::int16_t>(source, room, process);
}

}  // namespace
}  // namespace corvane::nested_reverb
