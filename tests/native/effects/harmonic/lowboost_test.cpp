#include "lowboost_dsp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "effects/block_values.h"
#include "dsp/crossover_reference.h"
#include "lowboost_presets.h"
#include "test_support.h"

namespace corvane::lowboost {
namespace {

constexpr dsp::PcmLayout kStereoFloat{2, 4};
constexpr dsp::PcmLayout kStereo16{2, 2};

std::vector<float> ProcessFloat(LowboostDsp& dsp, std::vector<float> frames,
                                dsp::PcmLayout layout = kStereoFloat) {
    dsp.Process(frames.data(), static_cast<long>(frames.size() * sizeof(float)), layout, 1.0, 1.0);
    return frames;
}

TEST(LowboostControls, WorkedValues) {
    auto dsp = std::make_unique<LowboostDsp>();
    LowboostControls& c = dsp->controls();
    struct Pair {
        float in, out;
    };
    // Compression is in decibels and lowers the threshold: 2 gives 10^(-2/20) = 0.794, and 20
    // gives 0.1.
    for (const Pair p : {Pair{0, 1.0f}, Pair{2, 0.7943282f}, Pair{20, 0.1f}}) {
        c.SetCompression(p.in);
        EXPECT_FLOAT_EQ(c.threshold.Load(), p.out) << p.in;
    }
    // Harmonics adds 0.008 a unit to a base of 0.2: 75 gives 0.2 + 0.6 = 0.8, and 200 carries on
    // to 1.8.
    for (const Pair p : {Pair{0, 0.2f}, Pair{75, 0.8f}, Pair{100, 1.0f}, Pair{200, 1.8f}}) {
        c.SetHarmonics(p.in);
        EXPECT_FLOAT_EQ(c.driveTarget.Load(), p.out) << p.in;
    }
    c.SetCrossover(60);
    EXPECT_NEAR(c.crossoverTargets.a1.Load(), -0.99149f, 1e-5f);
    EXPECT_NEAR(c.crossoverTargets.k1.Load(), -0.99996f, 1e-5f);
    EXPECT_NEAR(c.crossoverTargets.k2.Load(), 0.99149f, 1e-5f);
    // At 5 Hz both checked coefficients lie within about a thousandth of 1, so a loose tolerance
    // could not tell this design from its neighbours.
    c.SetLowCut(5);
    c.SetResonance(0.7f);
    const dsp::BiquadDesign d = c.lowCutDesign.Load();
    EXPECT_NEAR(d.b0, 0.9994470, 1e-7);
    EXPECT_NEAR(d.a2, 0.9988942, 1e-7);
    // Either order of the two setters gives the same design.
    c.SetResonance(1.0f);
    c.SetLowCut(100);
    // The design needs both cutoff and resonance, so each setter has to combine its own value with
    // the stored one of the other. This is a copy, which the two calls below leave unchanged.
    const dsp::BiquadDesign e = c.lowCutDesign.Load();
    c.SetLowCut(100);
    c.SetResonance(1.0f);
    EXPECT_EQ(c.lowCutDesign.Load().a1, e.a1);
    EXPECT_NEAR(e.a1, -1.9850597, 1e-7);
    EXPECT_NEAR(dsp->releaseCoef(), 0.0971220, 1e-7);
}

// A preset or stream reaches the same targets whatever order its setters run in.
TEST(LowboostControls, EveryPresetReachesTheSameTargetsInAnyOrder) {
    using Setter = void (LowboostControls::*)(float);
    // The order must be that of the preset's value rows, because one index picks both the setter
    // and its value.
    const Setter setters[] = {&LowboostControls::SetCompression, &LowboostControls::SetHarmonics,
                              &LowboostControls::SetCrossover,   &LowboostControls::SetLowCut,
                              &LowboostControls::SetResonance,   &LowboostControls::SetMix};
    for (const auto& preset : kLowboostPresets) {
        auto forward = std::make_unique<LowboostDsp>();
        auto backward = std::make_unique<LowboostDsp>();
        // One pass sets row 0 on forward and row 5 on backward, the next rows 1 and 4, so the two
        // instances run through the rows in opposite order.
        for (int row = 0; row < 6; ++row) {
            (forward->controls().*setters[row])(preset.block.values[row]);
            (backward->controls().*setters[5 - row])(preset.block.values[5 - row]);
        }
        forward->Prepare(44100);
        const LowboostControls& f = forward->controls();
        const LowboostControls& r = backward->controls();
        EXPECT_EQ(f.threshold.Load(), r.threshold.Load()) << preset.name;
        EXPECT_EQ(f.driveTarget.Load(), r.driveTarget.Load()) << preset.name;
        EXPECT_EQ(f.mixTarget.Load(), r.mixTarget.Load()) << preset.name;
        EXPECT_EQ(f.crossoverTargets.a1.Load(), r.crossoverTargets.a1.Load()) << preset.name;
        EXPECT_EQ(f.lowCutDesign.Load().a2, r.lowCutDesign.Load().a2) << preset.name;
    }
}

// "[FP] Low Rider" (70 Hz) at 384 kHz: the crossover is designed at 70 Hz, as are the page's
// lowest values at the highest rates.
TEST(LowboostDsp, CrossoverIsDesignedAtTheGivenFrequencyAtEveryRate) {
    auto dsp = std::make_unique<LowboostDsp>();
    test::ApplyBlockValues(*dsp, LowboostBlock::kLayout, &kLowboostPresets[4].block);
    dsp->Prepare(384000);
    dsp->Reset();
    test::ExpectSameCrossover(dsp->state().crossover, test::WrittenCrossover(70.0f, 384000));
    for (const int rate : {352800, 384000}) {
        for (const float hz : {40.0f, 48.0f, 60.0f, 76.8f}) {
            dsp->controls().SetCrossover(hz);
            dsp->Prepare(rate);
            dsp->Reset();
            SCOPED_TRACE(testing::Message() << hz << " Hz at " << rate << " Hz");
            test::ExpectSameCrossover(dsp->state().crossover, test::WrittenCrossover(hz, rate));
        }
    }
}

TEST(LowboostDsp, MixLawOnceSettled) {
    struct Row {
        float mix, wet, dry;
    };
    // Wet is Mix / 50 held at 1, and dry is (100 - Mix) / 50, held at 1 but not at 0: Mix 75 gives
    // 1 and 0.5, while 150 gives a dry gain of -1, which inverts the input. At Mix 0 the wet gain
    // is a tiny 2e-12 and not 0.
    for (const Row r : {Row{0, 2e-12f, 1}, Row{25, 0.5f, 1}, Row{50, 1, 1}, Row{75, 1, 0.5f},
                        Row{100, 1, 0}, Row{150, 1, -1}}) {
        auto dsp = std::make_unique<LowboostDsp>();
        dsp->controls().SetMix(r.mix);
        dsp->Reset();
        // The comparison allows a few units in the last place and not a fixed error, so a wet gain
        // of 0 would not pass for 2e-12.
        EXPECT_FLOAT_EQ(dsp->state().wetGain, r.wet) << r.mix;
        EXPECT_FLOAT_EQ(dsp->state().dryGain, r.dry) << r.mix;
    }
}

// Values no page sends still derive finite targets and a stable low cut.
TEST(LowboostControls, DerivedValuesStayFinite) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    auto reference = std::make_unique<LowboostDsp>();
    auto dsp = std::make_unique<LowboostDsp>();
    LowboostControls& c = dsp->controls();
    for (auto set : {&LowboostControls::SetCompression, &LowboostControls::SetHarmonics,
                     &LowboostControls::SetCrossover, &LowboostControls::SetLowCut,
                     &LowboostControls::SetResonance, &LowboostControls::SetMix}) {
        (c.*set)(nan);
    }
    const LowboostControls& d = reference->controls();
    EXPECT_EQ(c.threshold.Load(), d.threshold.Load());
    EXPECT_EQ(c.driveTarget.Load(), d.driveTarget.Load());
    EXPECT_EQ(c.mixTarget.Load(), d.mixTarget.Load());
    EXPECT_EQ(c.lowCutDesign.Load().a1, d.lowCutDesign.Load().a1);
    for (const float v : {770.0f, -770.0f, inf, -inf}) {
        c.SetCompression(v);
        c.SetHarmonics(v);
        c.SetMix(v);
        // A compression of 770 dB is 10^-38.5, about 3.2e-39 and below the normal float range, and
        // a plain power would give 0 for infinity. Zero is finite, hence the separate check that
        // the threshold is positive.
        EXPECT_TRUE(std::isfinite(c.threshold.Load()) && c.threshold.Load() > 0) << v;
        EXPECT_TRUE(std::isfinite(c.driveTarget.Load())) << v;
        EXPECT_TRUE(std::isfinite(c.mixTarget.Load())) << v;
    }
}

TEST(LowboostDsp, ImpulseReachesTheOutputAtFrame512) {
    auto dsp = std::make_unique<LowboostDsp>();
    std::vector<float> x(2 * 1024, 0.0f);
    x[0] = x[1] = 0.5f;
    const std::vector<float> y = ProcessFloat(*dsp, x);
    for (int n = 0; n < 512; ++n) ASSERT_LT(std::fabs(y[2 * n]), 1e-9f) << n;
    EXPECT_GT(std::fabs(y[2 * 512]), 0.1f);
    EXPECT_EQ(y[2 * 512], y[2 * 512 + 1]);
}

TEST(LowboostDsp, SixteenBitSilenceStaysSilent) {
    for (const std::int32_t type : {1, 2}) {
        auto dsp = std::make_unique<LowboostDsp>();
        dsp->controls().SetHarmonicType(type);
        // Compression 10 lifts a quiet low band 3.16 times, and the denormal offset must still
        // round to 0 in 16 bits after that.
        dsp->controls().SetCompression(10);
        std::vector<std::int16_t> silence(2 * 20000, 0);
        dsp->Process(silence.data(), static_cast<long>(silence.size() * 2), kStereo16, 1.0, 1.0);
        for (const std::int16_t s : silence) ASSERT_EQ(s, 0) << type;
    }
}

// A quiet low tone (its shaped level below the threshold) comes out Compression dB louder.
TEST(LowboostDsp, QuietLowBandIsLiftedByTheCompression) {
    auto level = [](float compression) {
        auto dsp = std::make_unique<LowboostDsp>();
        // Mix 100 brings the dry gain to 0, so the untreated tone cannot hide the change. The
        // tone's peak of 0.1 stays well below the lowest threshold used, 10^(-6/20) = 0.5.
        dsp->controls().SetHarmonics(0);
        dsp->controls().SetMix(100);
        dsp->controls().SetCompression(compression);
        dsp->Reset();
        const std::vector<float> tone = test::Sine(44100, 50.0, 44100, 0.1);
        const std::vector<float> out = ProcessFloat(*dsp, test::Interleave(tone, tone));
        return test::RmsDb(test::Channel(out, 2, 0, 22050));
    };
    // Both runs pass the same filters and shaper, so the difference cancels their effect and
    // leaves the compression alone.
    EXPECT_NEAR(level(6) - level(0), 6.0, 0.01);
}

TEST(LowboostDsp, SameOutputForEveryBufferSplitAndMonoIsTheLeftChain) {
    const std::vector<float> tone = test::Sine(3000, 80.0, 44100, 0.7);
    const std::vector<float> source = test::Interleave(tone, tone);
    auto make = [] {
        // Each call builds a new instance, since the filter and limiter history of one run would
        // change the next.
        auto dsp = std::make_unique<LowboostDsp>();
        dsp->controls().SetCompression(3);
        dsp->Reset();
        return dsp;
    };
    auto process = [](LowboostDsp& dsp, float* data, long bytes) {
        dsp.Process(data, bytes, kStereoFloat, 1.0, 1.0);
    };
    test::ExpectSameOutputForEverySplit<float>(source, make, process);
    // One limiter serves both channels; fed the same signal, mono gives the left channel.
    const std::vector<float> stereo = ProcessFloat(*make(), source);
    EXPECT_EQ(ProcessFloat(*make(), tone, {1, 4}), test::Channel(stereo, 2, 0));
}

TEST(LowboostDsp, NonFiniteSamplesDoNotPoisonTheState) {
    auto dsp = std::make_unique<LowboostDsp>();
    std::vector<float> bad(2 * 600, 0.1f);
    // These are the left of frame 5, the right of frame 10 and the right of frame 20. After the
    // delay of 512 frames the last comes out at frame 532, inside this buffer of 600, so the next
    // buffer is checked from its first sample.
    bad[10] = std::numeric_limits<float>::quiet_NaN();
    bad[21] = std::numeric_limits<float>::infinity();
    bad[41] = 3e38f;
    ProcessFloat(*dsp, bad);
    const std::vector<float> tone = test::Sine(44100, 80.0, 44100, 0.5);
    const std::vector<float> after = ProcessFloat(*dsp, test::Interleave(tone, tone));
    for (size_t i = 0; i < after.size(); ++i) ASSERT_TRUE(std::isfinite(after[i])) << i;
    // Silence is finite too, so the tone must also come through with a level.
    EXPECT_GT(test::MaxAbs(after), 0.1);
}

}  // namespace
}  // namespace corvane::lowboost
