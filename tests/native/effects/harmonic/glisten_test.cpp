#include "glisten_dsp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "dsp/crossover_reference.h"
#include "glisten_presets.h"
#include "test_support.h"

namespace corvane::glisten {
namespace {

constexpr dsp::PcmLayout kStereoFloat{2, 4};
constexpr dsp::PcmLayout kStereo16{2, 2};

// Reset runs after both setters, so a processing test starts from a fresh state with its type and
// quality already chosen.
std::unique_ptr<GlistenDsp> MakeGlisten(std::int32_t type = 1, std::int32_t quality = 1) {
    auto dsp = std::make_unique<GlistenDsp>();
    dsp->controls().SetHarmonicType(type);
    dsp->controls().SetQualityLevel(quality);
    dsp->Reset();
    return dsp;
}

// Process works in place, so the vector is taken by value and the caller's input stays intact for
// later runs. The length is in bytes, not frames: 3000 stereo float frames are 24000.
std::vector<float> ProcessFloat(GlistenDsp& dsp, std::vector<float> frames,
                                dsp::PcmLayout layout = kStereoFloat) {
    dsp.Process(frames.data(), static_cast<long>(frames.size() * sizeof(float)), layout, 1.0, 1.0);
    return frames;
}

TEST(GlistenControls, DriveMixAndThresholdWorkedValues) {
    auto dsp = MakeGlisten();
    GlistenControls& c = dsp->controls();
    struct Drive {
        float harmonics, drive;
    };
    // Harmonics adds 0.016 a unit to a base of 0.2: 50 gives 0.2 + 0.8 = 1.0, and 150 carries on
    // along the same line to 2.6.
    for (const Drive d : {Drive{0, 0.2f}, Drive{50, 1.0f}, Drive{100, 1.8f}, Drive{150, 2.6f}}) {
        c.SetHarmonics(d.harmonics);
        EXPECT_FLOAT_EQ(c.driveTarget.Load(), d.drive) << d.harmonics;
    }
    // The gain is the decibel value as a factor, halved at Harmonics 100: 0 dB gives 1 / 2, and -6
    // dB gives 10^(-6/20) = 0.501, halved 0.251.
    c.SetSpectralMix(0.0f);
    c.SetHarmonics(100.0f);
    EXPECT_FLOAT_EQ(c.mixGainTarget.Load(), 0.5f);
    c.SetSpectralMix(-6.0f);
    EXPECT_FLOAT_EQ(c.mixGainTarget.Load(), static_cast<float>(std::pow(10.0, -0.3) / 2.0));
    c.SetDynamics(0.0f);
    EXPECT_FLOAT_EQ(c.threshold.Load(), 0.1f);
    c.SetDynamics(100.0f);
    EXPECT_FLOAT_EQ(c.threshold.Load(), 1.0f);
    EXPECT_NEAR(dsp->releaseCoef(), 0.2254085f, 1e-6f);
}

TEST(GlistenControls, FollowerFollowsCurveAndFactor) {
    auto dsp = MakeGlisten();
    GlistenControls& c = dsp->controls();
    struct Row {
        std::int32_t type, quality;
        float coef;
        std::int32_t factor;
    };
    // A higher factor means more follower steps per frame, so each step shrinks to keep the same
    // speed: type 1 keeps 1 - 0.10772 = 0.89228 a step at factor 1 and the fourth root of that,
    // 0.97191, at factor 4, hence 0.02809. Types 0 and 3 share the curve of type 2, and the odd
    // quality values get factor 4 like quality 3.
    for (const Row r :
         {Row{1, 1, 0.10772f, 1}, Row{2, 1, 0.2262f, 1}, Row{1, 2, 0.05540f, 2},
          Row{1, 3, 0.02809f, 4}, Row{3, 3, 0.0621f, 4}, Row{0, 0, 0.0621f, 4},
          Row{1, 4, 0.02809f, 4}, Row{1, std::numeric_limits<std::int32_t>::min(), 0.02809f, 4}}) {
        c.SetHarmonicType(r.type);
        c.SetQualityLevel(r.quality);
        EXPECT_NEAR(c.followerCoef.Load(), r.coef, 1e-4) << r.type << "/" << r.quality;
        EXPECT_FLOAT_EQ(c.followerKeep.Load(), 1.0f - c.followerCoef.Load());
        EXPECT_EQ(c.oversampleFactor.Load(), r.factor) << r.type << "/" << r.quality;
    }
}

// Values no page sends (a stream, a preset table) still derive finite targets.
TEST(GlistenControls, DerivedValuesStayFinite) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    auto reference = MakeGlisten();
    auto dsp = MakeGlisten();
    GlistenControls& c = dsp->controls();
    c.SetHarmonics(nan);
    c.SetSpectralMix(nan);
    c.SetDynamics(nan);
    c.SetCrossover(nan);
    const GlistenControls& d = reference->controls();
    // NaN is unequal even to itself, so matching an untouched instance shows that NaN left the
    // defaults in force and did not leak through.
    EXPECT_EQ(c.driveTarget.Load(), d.driveTarget.Load());
    EXPECT_EQ(c.mixGainTarget.Load(), d.mixGainTarget.Load());
    EXPECT_EQ(c.threshold.Load(), d.threshold.Load());
    EXPECT_EQ(c.crossoverTargets.a1.Load(), d.crossoverTargets.a1.Load());
    // Read as decibels, 770 is a factor of 10^38.5, about 3.2e38. That is just under the largest
    // float, so a further gain of 1.1 would already overflow.
    for (const float v : {-100.0f, 3950.0f, 770.0f, -770.0f, inf, -inf, 1e30f}) {
        c.SetHarmonics(v);
        c.SetSpectralMix(v);
        c.SetDynamics(v);
        c.SetCrossover(v);
        for (const float derived : {c.driveTarget.Load(), c.mixGainTarget.Load(),
                                    c.threshold.Load(), c.crossoverTargets.a1.Load()}) {
            EXPECT_TRUE(std::isfinite(derived)) << v;
        }
        EXPECT_GT(c.threshold.Load(), 0.0f) << v;
    }
}

// A preset or stream reaches the same targets whatever order its setters run in (the preset, the
// stream and the rate set-up each have their own).
TEST(GlistenControls, EveryPresetReachesTheSameTargetsInAnyOrder) {
    for (const auto& preset : kGlistenPresets) {
        const GlistenBlock& b = preset.block;
        auto forward = MakeGlisten();
        GlistenControls& f = forward->controls();
        f.SetHarmonics(b.values[kGlistenHarmonics]);
        f.SetDynamics(b.values[kGlistenDynamics]);
        f.SetCrossover(b.values[kGlistenCrossover]);
        f.SetSpectralMix(b.values[kGlistenSpectralMix]);
        f.SetHarmonicType(b.choices[kGlistenHarmonicType]);
        f.SetQualityLevel(b.choices[kGlistenQualityLevel]);
        auto backward = MakeGlisten();
        GlistenControls& r = backward->controls();
        r.SetQualityLevel(b.choices[kGlistenQualityLevel]);
        r.SetHarmonicType(b.choices[kGlistenHarmonicType]);
        r.SetSpectralMix(b.values[kGlistenSpectralMix]);
        r.SetCrossover(b.values[kGlistenCrossover]);
        r.SetDynamics(b.values[kGlistenDynamics]);
        r.SetHarmonics(b.values[kGlistenHarmonics]);
        EXPECT_EQ(f.driveTarget.Load(), r.driveTarget.Load()) << preset.name;
        EXPECT_EQ(f.mixGainTarget.Load(), r.mixGainTarget.Load()) << preset.name;
        EXPECT_EQ(f.threshold.Load(), r.threshold.Load()) << preset.name;
        EXPECT_EQ(f.crossoverTargets.k2.Load(), r.crossoverTargets.k2.Load()) << preset.name;
        EXPECT_EQ(f.followerCoef.Load(), r.followerCoef.Load()) << preset.name;
        // The rate set-up re-derives the same from the stored values.
        forward->Prepare(44100);
        // Only the forward instance was prepared, so equality also shows that a new instance
        // already stands at the values for 44100 Hz.
        EXPECT_EQ(f.mixGainTarget.Load(), r.mixGainTarget.Load()) << preset.name;
        EXPECT_EQ(f.followerCoef.Load(), r.followerCoef.Load()) << preset.name;
    }
}

TEST(GlistenDsp, ImpulseReachesTheOutputAtFrame512) {
    for (const std::int32_t type : {1, 2}) {
        auto dsp = MakeGlisten(type);
        std::vector<float> x(2 * 1024, 0.0f);
        x[0] = x[1] = 0.5f;
        const std::vector<float> y = ProcessFloat(*dsp, x);
        // Only the denormal offset is there before the stage's delay has passed.
        for (int n = 0; n < 512; ++n) ASSERT_LT(std::fabs(y[2 * n]), 1e-9f) << n;
        // A longer delay fails here and a shorter one in the loop above, so together they pin the
        // delay to exactly 512 frames.
        EXPECT_GT(std::fabs(y[2 * 512]), 1e-4f);
        EXPECT_EQ(y[2 * 512], y[2 * 512 + 1]);
    }
}

TEST(GlistenDsp, SixteenBitSilenceStaysSilent) {
    for (const std::int32_t type : {1, 2}) {
        for (const std::int32_t quality : {1, 2, 3}) {
            auto dsp = MakeGlisten(type, quality);
            std::vector<std::int16_t> silence(2 * 20000, 0);
            dsp->Process(silence.data(), static_cast<long>(silence.size() * 2), kStereo16, 1.0,
                         1.0);
            // One 16-bit step is 1/32768, about 3e-5, so the far smaller denormal offset has to
            // round to 0 and not toggle the lowest bit.
            for (const std::int16_t s : silence) ASSERT_EQ(s, 0) << type << "/" << quality;
        }
    }
}

TEST(GlistenDsp, SameOutputForEveryBufferSplitAndMonoIsTheLeftChain) {
    const std::vector<float> tone = test::Sine(3000, 5000.0, 44100, 0.6);
    const std::vector<float> source = test::Interleave(tone, tone);
    for (const std::int32_t quality : {1, 2, 3}) {
        auto make = [quality] { return MakeGlisten(1, quality); };
        auto process = [](GlistenDsp& dsp, float* data, long bytes) {
            dsp.Process(data, bytes, kStereoFloat, 1.0, 1.0);
        };
        // The helper gets the factory and not an instance, since history left by one run would
        // change the next.
        test::ExpectSameOutputForEverySplit<float>(source, make, process);
        const std::vector<float> stereo = ProcessFloat(*make(), source);
        EXPECT_EQ(ProcessFloat(*make(), tone, {1, 4}), test::Channel(stereo, 2, 0));
        EXPECT_GT(test::MaxAbs(stereo), 0.1);
    }
}

// A loaded Crossover of 60 Hz at 384 kHz is designed at 60 Hz.
TEST(GlistenDsp, CrossoverIsDesignedAtTheGivenFrequency) {
    auto dsp = MakeGlisten();
    dsp->controls().SetCrossover(60.0f);
    dsp->Prepare(384000);
    dsp->Reset();
    test::ExpectSameCrossover(dsp->state().crossover, test::WrittenCrossover(60.0f, 384000));
}

// The crossover of "[FP] Ultra High-End Sparkle" (6500 Hz) at 11025 Hz lies above half the rate;
// the processing stays finite and bounded for minutes of noise.
TEST(GlistenDsp, PresetCrossoverAboveHalfTheRateStaysStable) {
    auto dsp = std::make_unique<GlistenDsp>();
    dsp->controls().SetHarmonics(100);
    dsp->controls().SetDynamics(30);
    dsp->controls().SetCrossover(6500);
    dsp->controls().SetSpectralMix(-4);
    // Prepare derives the targets again for 11025 Hz from the values the setters stored, and Reset
    // comes last so that the run starts from those.
    dsp->Prepare(11025);
    dsp->Reset();
    std::vector<float> buffer(2 * 11025);
    std::uint32_t seed = 3;
    double peak = 0;
    for (int second = 0; second < 120; ++second) {
        for (float& v : buffer) {
            // Unsigned arithmetic wraps modulo 2^32, and the signed cast reaches 2^31 in
            // magnitude, so the scale gives noise of about +-0.49. The fixed seed makes a failure
            // repeatable.
            seed = seed * 1664525u + 1013904223u;
            v = static_cast<float>(static_cast<std::int32_t>(seed)) * 2.3e-10f;
        }
        dsp->Process(buffer.data(), static_cast<long>(buffer.size() * 4), kStereoFloat, 1.0, 1.0);
        for (const float v : buffer) {
            // fmax drops a NaN and returns its other argument, so the peak alone would not show
            // one.
            ASSERT_TRUE(std::isfinite(v)) << "second " << second;
            peak = std::fmax(peak, std::fabs(v));
        }
    }
    EXPECT_LT(peak, 10.0);
}

TEST(GlistenDsp, NonFiniteSamplesDoNotPoisonTheState) {
    for (const std::int32_t quality : {1, 3}) {
        auto dsp = MakeGlisten(1, quality);
        std::vector<float> bad(2 * 600, 0.1f);
        // Index 10 is the left of frame 5, 21 the right of frame 10, and 40 and 41 are both sides
        // of frame 20. 3e38 is still finite, but a gain of 1.2 takes it over the float range.
        bad[10] = std::numeric_limits<float>::quiet_NaN();
        bad[21] = std::numeric_limits<float>::infinity();
        bad[40] = -std::numeric_limits<float>::infinity();
        bad[41] = 3e38f;
        ProcessFloat(*dsp, bad);
        const std::vector<float> tone = test::Sine(44100, 3000.0, 44100, 0.5);
        const std::vector<float> after = ProcessFloat(*dsp, test::Interleave(tone, tone));
        // The check starts 1200 frames into the second buffer, more than twice the 512-frame
        // delay, which leaves the filters time to recover.
        for (size_t i = 2 * 1200; i < after.size(); ++i) {
            ASSERT_TRUE(std::isfinite(after[i])) << quality << " at " << i;
        }
        EXPECT_GT(test::MaxAbs(after), 0.1) << quality;
    }
}

}  // namespace
}  // namespace corvane::glisten
