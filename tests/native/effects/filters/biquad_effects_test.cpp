#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "highcut_dsp.h"
#include "isolator_dsp.h"
#include "notch_dsp.h"
#include "notch_presets.h"
#include "rumblecut_dsp.h"
#include "effects/block_values.h"
#include "test_support.h"

namespace corvane::dsp {
namespace {

// Also the rate an effect assumes before Prepare is called, which is why many tests never call it.
constexpr int kRate = 44100;

// The sample type is deduced from the pointer, and its size becomes the layout's bytes per sample.
// bytes is the length of the whole buffer, not a frame count, and data is overwritten with the
// output.
template <class Dsp, class Sample>
void Feed(Dsp& effect, Sample* data, long bytes, int channels = 2) {
    effect.Process(data, bytes, PcmLayout{channels, static_cast<int>(sizeof(Sample))}, 1.0, 1.0);
}

// Computes the byte count from the vector. Mono callers must pass 1 for channels, otherwise
// neighbouring samples are taken as left and right.
template <class Dsp, class Sample>
void Feed(Dsp& effect, std::vector<Sample>& buffer, int channels = 2) {
    Feed(effect, buffer.data(), static_cast<long>(buffer.size() * sizeof(Sample)), channels);
}

// The fixed seed makes a run repeatable, and different seeds give the two channels different
// signals.
std::vector<float> Noise(long samples, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    std::vector<float> out(samples);
    for (auto& v : out) v = uniform(generator);
    return out;
}

// Gain of a sine through the effect at the given rate, once glide and filter have settled.
template <class Dsp>
double SineGainDb(Dsp& effect, double probeHz, int rate) {
    // One second of sine. Input and output are both measured over its second half only, so the
    // settling part is left out and the level of the sine itself cancels in the difference.
    const auto in = test::Sine(rate, probeHz, rate, 0.5);
    auto buffer = test::Interleave(in, in);
    Feed(effect, buffer);
    const long settled = rate / 2;
    const std::vector<float> tail(in.begin() + settled, in.end());
    return test::RmsDb(test::Channel(buffer, 2, 0, settled)) - test::RmsDb(tail);
}

// Largest output magnitude over minutes of full-scale stereo noise in 4096-frame buffers.
template <class Dsp>
double MaxOutputOverMinutes(Dsp& effect, double minutes, int rate) {
    const std::vector<float> noise = Noise(2 * 4096, 7);
    std::vector<float> buffer(noise.size());
    double largest = 0;
    for (long frames = 0; frames < minutes * 60 * rate; frames += 4096) {
        // Feed works in place, so the noise has to be copied back before each pass. Two minutes at
        // 44100 Hz are 5292000 frames, or 1292 buffers.
        buffer = noise;
        Feed(effect, buffer);
        largest = std::fmax(largest, test::MaxAbs(buffer));
    }
    return largest;
}

// What is left of the output in the second half of `seconds` of silence: a filter whose poles sit
// on the unit circle keeps ringing with the rounding residue of what it filtered before.
template <class Dsp>
double RingingAfterSilence(Dsp& effect, int rate, int seconds = 1) {
    std::vector<float> silence(2 * seconds * rate, 0.0f);
    Feed(effect, silence);
    return test::MaxAbs(std::span<const float>(silence).subspan(seconds * rate));
}

// Whether the response passes its input at 0 Hz (the high-pass and the band reject) rather than
// giving silence (the low-pass and the band-pass).
constexpr bool PassesAtZeroHertz(FilterResponse response) {
    return response == FilterResponse::kCutBelow || response == FilterResponse::kCutBand;
}

// At 0 Hz from a reset, in every stream shape at 44.1 and 96 kHz: the input unchanged to the bit,
// or exact silence.
template <class Dsp, class Sample>
void ExpectZeroHertzResult(Dsp& effect, int rate, int channels) {
    SCOPED_TRACE(testing::Message() << rate << " Hz, " << channels << " channel(s), "
                                    << sizeof(Sample) << "-byte samples");
    const long frames = rate / 2;
    std::vector<float> mix = test::Sine(frames * channels, 60.0, rate, 0.45);
    const std::vector<float> noise = Noise(frames * channels, 21);
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += 0.5f * noise[i];
    const std::vector<Sample> in = test::AsSamples<Sample>(mix);
    std::vector<Sample> out = in;
    effect.Prepare(rate);
    effect.Reset();
    Feed(effect, out, channels);
    if (PassesAtZeroHertz(Dsp::kEffectTraits.response)) {
        EXPECT_TRUE(out == in);
    } else {
        EXPECT_TRUE(out == std::vector<Sample>(in.size(), Sample(0)));
    }
}

template <class Dsp>
void ExpectZeroHertzResultInEveryShape(Dsp& effect) {
    for (const int rate : {44100, 96000}) {
        for (const int channels : {1, 2}) {
            ExpectZeroHertzResult<Dsp, std::int16_t>(effect, rate, channels);
            ExpectZeroHertzResult<Dsp, float>(effect, rate, channels);
        }
    }
}

template <class Dsp>
class BiquadEffect : public testing::Test {
  protected:
    static constexpr BiquadEffectTraits kTraits = Dsp::kEffectTraits;

    // Turns targets into coefficients with the effect's own response, so one test body can compute
    // the expected filter for each type.
    static BiquadCoefficients CoefficientsFor(BiquadTargetValues t) {
        return FilterCoefficients(kTraits.response, t.alpha, t.cosine);
    }
};

using BiquadEffects = testing::Types<rumblecut::RumblecutDsp, highcut::HighcutDsp,
                                     isolator::IsolatorDsp, notch::NotchDsp>;

struct EffectName {
    template <class Dsp>
    static std::string GetName(int) {
        // Indexed by the response value, not by the position in the type list, so the names must
        // stay in the order of the FilterResponse values.
        constexpr const char* kNames[] = {"rumblecut", "highcut", "isolator", "notch"};
        return kNames[static_cast<int>(Dsp::kEffectTraits.response)];
    }
};
TYPED_TEST_SUITE(BiquadEffect, BiquadEffects, EffectName);

TYPED_TEST(BiquadEffect, StartsFromItsDefaultBlock) {
    const TypeParam effect;
    const BiquadWorkingValues& d = TestFixture::kTraits.defaults;
    const BiquadTargetValues expected = BiquadTargets(d.frequency, d.qFactor, kRate);
    EXPECT_EQ(effect.targets().alpha, expected.alpha);
    EXPECT_EQ(effect.targets().cosine, expected.cosine);
    EXPECT_EQ(effect.period(), 30);
    EXPECT_EQ(effect.state().smoothed.alpha, expected.alpha);
    // A countdown of 0 means that the first processed frame already performs a glide update.
    EXPECT_EQ(effect.state().smoother.countdown, 0);
}

TYPED_TEST(BiquadEffect, SineThroughTheFilterFollowsTheDesignResponse) {
    struct Row {
        float cutoffHz;
        float q;
        double probeHz;
    };
    const Row rows[] = {{1000, 0.76f, 1000}, {1000, 0.76f, 300}, {1000, 0.76f, 3000},
                        {5000, 2.0f, 5000},  {200, 10.0f, 220},  {8000, 0.5f, 12000}};
    for (const auto& row : rows) {
        TypeParam effect;
        effect.controls().SetFrequency(row.cutoffHz);
        effect.controls().SetQFactor(row.q);
        // Reset after the setters puts the smoothed values on the targets, so the sine meets the
        // final filter and not a glide.
        effect.Reset();
        const BiquadCoefficients c = TestFixture::CoefficientsFor(effect.targets());
        const double designDb = ResponseGainDb(c, row.probeHz, kRate);
        // Near a null, as when the notch is probed at its own centre, the remaining output is too
        // small for a 0.05 dB comparison.
        if (designDb < -60) continue;
        EXPECT_NEAR(SineGainDb(effect, row.probeHz, kRate), designDb, 0.05)
            << row.cutoffHz << " Hz, Q " << row.q << ", probe " << row.probeHz << " Hz";
    }
}

TYPED_TEST(BiquadEffect, AtZeroHertzPassesTheInputOrGivesSilence) {
    TypeParam effect;
    effect.controls().SetFrequency(0.0f);
    effect.controls().SetQFactor(0.5f);
    effect.controls().SetSmoothing(30.0f);
    ExpectZeroHertzResultInEveryShape(effect);
}

// From 2000 Hz toward 0 while streaming: every glide step stays bounded, the glide ends in the
// 0-Hz form (the identity or silence), and a reset starts there.
TYPED_TEST(BiquadEffect, GlideTowardZeroHertzStaysBoundedAndEndsThere) {
    for (const float smoothing : {0.0f, 30.0f}) {
        SCOPED_TRACE(testing::Message() << "Smoothing " << smoothing);
        TypeParam effect;
        effect.controls().SetFrequency(2000.0f);
        effect.controls().SetQFactor(2.0f);
        effect.controls().SetSmoothing(smoothing);
        effect.Reset();
        auto music = test::Interleave(test::Sine(kRate, 2000.0, kRate, 0.5), Noise(kRate, 8));
        Feed(effect, music);
        effect.controls().SetFrequency(0.0f);
        const double largest = MaxOutputOverMinutes(effect, 1.0, kRate);
        EXPECT_TRUE(std::isfinite(largest));
        EXPECT_LT(largest, 4.0);
        EXPECT_NE(FormOf(effect.state().coefficients), BiquadForm::kRecursive);
        ExpectZeroHertzResult<TypeParam, std::int16_t>(effect, kRate, 2);
    }
}

TYPED_TEST(BiquadEffect, GlideUpdatesEveryPeriodPlusOneFrames) {
    struct Row {
        float smoothing;
        std::vector<int> updateFrames;
    };
    // An update sets the countdown to the period and the following frames count it down to 0. With
    // 30, frame 1 updates, frames 2 to 31 count, and frame 32 updates again. A value of 30.7 acts
    // as 30, while 0.5 and NaN act as 0 and update on each frame.
    const Row rows[] = {{30.0f, {1, 32, 63}},
                        {30.7f, {1, 32, 63}},
                        {0.5f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                        {std::numeric_limits<float>::quiet_NaN(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}};
    for (const auto& row : rows) {
        TypeParam effect;
        effect.controls().SetSmoothing(row.smoothing);
        effect.Reset();
        // Set after Reset, so the smoothed alpha is away from its target and each update visibly
        // changes it.
        effect.controls().SetFrequency(7000.0f);
        std::vector<float> frame(2);
        std::vector<int> updates;
        for (int i = 1; i <= 70 && updates.size() < 10; ++i) {
            const float before = effect.state().smoothed.alpha;
            frame = {0.1f, -0.1f};
            // Feeding one frame at a time shows on which frame alpha moved.
            Feed(effect, frame);
            if (effect.state().smoothed.alpha != before) updates.push_back(i);
        }
        EXPECT_EQ(updates, row.updateFrames) << "Smoothing " << row.smoothing;
    }
}

TYPED_TEST(BiquadEffect, AfterResetRunsAtTheTargetsWithEmptyHistory) {
    TypeParam effect;
    // Leaves non-zero history behind, so the comparison below fails if Reset does not clear it.
    auto warmup = test::Interleave(Noise(3000, 1), Noise(3000, 2));
    Feed(effect, warmup);
    effect.controls().SetFrequency(3000.0f);
    effect.controls().SetQFactor(1.5f);
    effect.Reset();

    // A plain direct-form filter at the targets, from zero history.
    const BiquadCoefficients c = TestFixture::CoefficientsFor(effect.targets());
    const auto in = Noise(2000, 3);
    std::vector<float> expected(in.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        // The effect adds the same tiny offset to its input. It vanishes in the rounding for
        // ordinary samples and only shows when the input is at or very near zero.
        const double x = static_cast<float>(in[i] + 1e-25);
        const double y = (c.b0 * x + c.b1 * x1 + c.b2 * x2 - c.a1 * y1 - c.a2 * y2) / c.a0;
        // The older values must be shifted before the newer ones are overwritten.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        expected[i] = static_cast<float>(y);
    }
    auto mono = in;
    Feed(effect, mono, 1);
    // This filter keeps its history in double while the effect stores floats, hence a tolerance
    // instead of equality.
    for (size_t i = 0; i < in.size(); ++i) ASSERT_NEAR(mono[i], expected[i], 1e-4) << i;
}

TYPED_TEST(BiquadEffect, StereoChannelsShareOneGlideStepPerFrame) {
    TypeParam stereo;
    TypeParam mono;
    for (TypeParam* effect : {&stereo, &mono}) {
        effect->Reset();
        // Set after Reset so that a glide is running. If it advanced once per channel, the stereo
        // effect would move twice as fast as the mono one and the outputs would differ.
        effect->controls().SetFrequency(500.0f);
    }
    const auto in = Noise(1000, 4);
    auto both = test::Interleave(in, in);
    Feed(stereo, both);
    auto single = in;
    Feed(mono, single, 1);
    EXPECT_EQ(test::Channel(both, 2, 0), test::Channel(both, 2, 1));
    EXPECT_EQ(test::Channel(both, 2, 0), single);
    EXPECT_EQ(stereo.state().smoother.countdown, mono.state().smoother.countdown);
}

// A rate change redesigns the targets from the stored values; Smoothing recomputes them too,
// except in the low-pass (which then keeps what the last redesign gave).
TYPED_TEST(BiquadEffect, SmoothingRecomputesTheTargetsExceptInTheLowPass) {
    TypeParam effect;
    effect.controls().SetFrequency(1000.0f);
    const BiquadTargetValues at44k = effect.targets();
    effect.Prepare(48000);
    const BiquadTargetValues at48k = effect.targets();
    effect.controls().SetSmoothing(10.0f);
    const BiquadTargetValues expected =
        BiquadTargets(1000.0f, TestFixture::kTraits.defaults.qFactor, 48000);
    // Shows that the rate change matters for this frequency; otherwise the equalities below would
    // also hold for targets left at 44100 Hz.
    EXPECT_NE(at44k.cosine, expected.cosine);
    EXPECT_EQ(at48k.alpha, expected.alpha);
    EXPECT_EQ(at48k.cosine, expected.cosine);
    EXPECT_EQ(effect.targets().alpha, expected.alpha);
    EXPECT_EQ(effect.targets().cosine, expected.cosine);
    EXPECT_EQ(effect.period(), 10);
}

// The glide step maps a target to itself: from a reset the smoothed values stay on the targets
// bit for bit, update after update (a float glide walks several float steps away).
TYPED_TEST(BiquadEffect, GlideAtItsTargetsStaysThereBitForBit) {
    struct Row {
        float cutoffHz;
        float q;
        int rate;
    };
    // Spans cut-offs that are very low or close to half the rate, and Q from 0.1 to 100, so that
    // the targets cover a wide range of float values.
    const Row rows[] = {{50, 2, 48000},   {120, 10, 44100},     {60, 2, 44100},    {13, 0.1f, 8000},
                        {2000, 4, 96000}, {20000, 0.5f, 44100}, {440, 100, 192000}};
    for (const auto& row : rows) {
        TypeParam effect;
        effect.Prepare(row.rate);
        effect.controls().SetFrequency(row.cutoffHz);
        effect.controls().SetQFactor(row.q);
        // A period of 0 updates on each frame, so the run makes 5000 updates in which a rounding
        // drift could build up.
        effect.controls().SetSmoothing(0.0f);
        effect.Reset();
        auto noise = test::Interleave(Noise(5000, 9), Noise(5000, 10));
        Feed(effect, noise);
        const BiquadTargetValues t = effect.targets();
        EXPECT_EQ(effect.state().smoothed.alpha, t.alpha) << row.cutoffHz << " Hz Q " << row.q;
        EXPECT_EQ(effect.state().smoothed.cosine, t.cosine) << row.cutoffHz << " Hz Q " << row.q;
        const BiquadCoefficients c = TestFixture::CoefficientsFor(t);
        EXPECT_EQ(effect.state().coefficients.a1, c.a1);
        EXPECT_EQ(effect.state().coefficients.b0, c.b0);
    }
}

// "[FP] 50Hz Cut" at 48 kHz, settled from a reset: the numerator's zeros, at cos w = -b1 / 2,
// put the null within 0.1 Hz of 50 Hz (a float glide left it near 49.35 Hz).
TEST(BiquadPrecision, FiftyHertzNotchAtFortyEightKilohertzNullsAtFiftyHertz) {
    constexpr int kRate48k = 48000;
    notch::NotchDsp effect;
    effect.Prepare(kRate48k);
    effect.controls().SetFrequency(50.0f);
    effect.controls().SetQFactor(2.0f);
    effect.controls().SetSmoothing(30.0f);
    effect.Reset();
    auto hum = test::Interleave(test::Sine(2 * kRate48k, 50.0, kRate48k, 0.5),
                                test::Sine(2 * kRate48k, 50.0, kRate48k, 0.5));
    Feed(effect, hum);
    // Near 0 Hz the cosine is almost flat, so small errors move the null a lot. At 50 Hz and 48
    // kHz the angle is 0.00654, and one float step of 6e-8 in the cosine shifts the null by about
    // 0.07 Hz.
    const double cosine = -0.5 * effect.state().coefficients.b1;
    const double nullHz = std::acos(cosine) * kRate48k / (2.0 * std::numbers::pi);
    EXPECT_NEAR(nullHz, 50.0, 0.1);
}

// The family's arithmetic as its text gives it, written out once: every expression in double,
// rounded to a float where a value is stored, the 16-bit product in double before the clip.
class ReferenceBiquad {
  public:
    // The smoothed values begin on the targets, as in an effect that has just been reset.
    ReferenceBiquad(FilterResponse response, BiquadTargetValues targets, std::int32_t period)
        : response_(response), targets_(targets), smoothed_(targets), period_(period) {}

    // Leaves the smoothed values, coefficients and countdown alone, so the glide continues from
    // where it was, as it does when a setter is called on a running effect.
    void Retarget(BiquadTargetValues targets, std::int32_t period) {
        targets_ = targets;
        period_ = period;
    }

    // history holds the last two outputs, then the last two inputs, newest first, and belongs to
    // one channel. The caller passes glide as true for the first channel of a frame only, so both
    // channels use the same coefficients.
    std::int16_t Frame(std::int16_t in, bool glide, float history[4]) {
        if (glide) Glide();
        const float x = static_cast<float>(double(in) * double(float(1.0 / 32768.0)) + 1e-25);
        // The order of the terms is part of the result: double additions round at each step, so
        // regrouping them could change the last bit.
        const double sum = double(c_.b0) * x + double(c_.b2) * history[3] +
                           double(c_.b1) * history[2] - double(c_.a1) * history[0] -
                           double(c_.a2) * history[1];
        const float y = static_cast<float>(sum / double(c_.a0));
        history[3] = history[2];
        history[2] = x;
        history[1] = history[0];
        history[0] = y;
        // Scaling by 32767.5 and truncating towards zero turns 0.5 into 16383, and -1.0 into
        // -32767. An output of 1.0 gives 32767.5 and is clipped. Clipping must come before the
        // cast, because converting an out-of-range value is undefined.
        const double v = double(y) * 32767.5;
        if (v > 32767.0) return 32767;
        if (v < -32768.0) return -32768;
        return static_cast<std::int16_t>(v);
    }

  private:
    void Glide() {
        if (countdown_ > 0) {
            --countdown_;
            return;
        }
        // Both constants are floats widened to double, and their sum is about 1 + 9.3e-9. That
        // excess is less than half a float step, so a smoothed value equal to its target rounds
        // back to exactly that target.
        const double k = 0.01f;
        const double keep = 0.99f;
        smoothed_.alpha = static_cast<float>(k * targets_.alpha + keep * smoothed_.alpha);
        smoothed_.cosine = static_cast<float>(k * targets_.cosine + keep * smoothed_.cosine);
        c_ = FilterCoefficients(response_, smoothed_.alpha, smoothed_.cosine);
        countdown_ = period_;
    }

    FilterResponse response_;
    BiquadTargetValues targets_;
    BiquadTargetValues smoothed_;
    // Not computed until the first update in Glide, so the first call of Frame must pass glide as
    // true.
    BiquadCoefficients c_{};
    std::int32_t period_;
    std::int32_t countdown_ = 0;
};

// "[FP] 120Hz Razor" and "[FP] Low End Kick", from a reset and then reached by a glide from the
// constructor's values: the 16-bit output follows the documented arithmetic to the bit (a float
// glide was up to 40 steps off).
template <class Dsp>
void ExpectDocumentedArithmetic(float frequency, float q, float smoothing) {
    constexpr long kFrames = 20000;
    const auto source = test::ToPcm16(test::Interleave(Noise(kFrames, 11), Noise(kFrames, 12)));
    for (const bool fromReset : {true, false}) {
        Dsp dsp;
        auto& controls = dsp.controls();
        // In the first pass the settings precede Reset and the filter starts on them. In the
        // second they follow it, so the effect and the reference both glide from the default
        // values.
        if (fromReset) {
            controls.SetFrequency(frequency);
            controls.SetQFactor(q);
            controls.SetSmoothing(smoothing);
        }
        dsp.Reset();
        // Must be built after Reset and before any later setter, so that it starts from the same
        // smoothed values as the effect.
        ReferenceBiquad reference(Dsp::kEffectTraits.response, dsp.targets(), dsp.period());
        if (!fromReset) {
            controls.SetFrequency(frequency);
            controls.SetQFactor(q);
            controls.SetSmoothing(smoothing);
            reference.Retarget(dsp.targets(), dsp.period());
        }
        std::vector<std::int16_t> out = source;
        Feed(dsp, out);
        float left[4] = {}, right[4] = {};
        for (long i = 0; i < kFrames; ++i) {
            // Left goes first because its call advances the glide for the frame; the right channel
            // then reuses those coefficients.
            ASSERT_EQ(out[2 * i], reference.Frame(source[2 * i], true, left)) << "frame " << i;
            ASSERT_EQ(out[2 * i + 1], reference.Frame(source[2 * i + 1], false, right))
                << "frame " << i;
        }
    }
}

TEST(BiquadPrecision, PresetsFollowTheDocumentedArithmeticToTheBit) {
    ExpectDocumentedArithmetic<notch::NotchDsp>(120.0f, 10.0f, 30.0f);
    ExpectDocumentedArithmetic<isolator::IsolatorDsp>(120.0f, 5.0f, 30.0f);
}

TEST(BiquadStability, HighPassAtAVanishingCutOffStaysBounded) {
    rumblecut::RumblecutDsp effect;
    effect.controls().SetFrequency(0.01f);
    effect.controls().SetQFactor(1.0f);
    effect.controls().SetSmoothing(44.0f);
    effect.Reset();
    EXPECT_LT(MaxOutputOverMinutes(effect, 2.0, kRate), 4.0);
    EXPECT_LT(RingingAfterSilence(effect, kRate, 8), 1e-6);
}

TEST(BiquadStability, LowPassAbovePracticalNyquistStaysBoundedAndPassesTheBand) {
    constexpr int kRate32k = 32000;
    highcut::HighcutDsp effect;
    effect.Prepare(kRate32k);
    // The cut-off lies above half the rate, 16000 Hz, where no ordinary low-pass design exists.
    effect.controls().SetFrequency(20000.0f);
    effect.controls().SetQFactor(0.5f);
    effect.Reset();
    EXPECT_LT(MaxOutputOverMinutes(effect, 2.0, kRate32k), 4.0);
    EXPECT_LT(RingingAfterSilence(effect, kRate32k), 1e-6);
    // Clears what the noise and silence left behind before the gain is measured.
    effect.Reset();
    EXPECT_NEAR(SineGainDb(effect, 1000.0, kRate32k), 0.0, 0.1);
}

TEST(BiquadStability, BandRejectDefaultPresetWhileStreamingStaysBoundedAndThenPasses) {
    notch::NotchDsp effect;
    effect.Reset();
    auto music = test::Interleave(test::Sine(kRate, 2000.0, kRate, 0.5), Noise(kRate, 8));
    Feed(effect, music);
    test::ApplyBlockValues(effect, biquad::kBiquadLayout, &kNotchPresets[0].block);
    EXPECT_LT(MaxOutputOverMinutes(effect, 2.0, kRate), 4.0);
    EXPECT_LT(RingingAfterSilence(effect, kRate), 1e-6);
    ExpectZeroHertzResultInEveryShape(effect);
}

}  // namespace
}  // namespace corvane::dsp
