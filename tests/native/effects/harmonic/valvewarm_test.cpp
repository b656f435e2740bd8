/*
 * Tests the Valvewarm effect by reading back what its setters derive and by running whole buffers
 * through Process. One helper gathers the two follower coefficients and the drive, so the control
 * tests can compare complete sets after different series of setter calls. The audio tests set type
 * and quality, call Reset where they have changed something, and then process in place. They use a
 * new instance for each setting, because state carries over between Process calls.
 */
#include "valvewarm_dsp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "test_support.h"
#include "valvewarm_presets.h"

namespace corvane::valvewarm {
namespace {

constexpr dsp::PcmLayout kStereoFloat{2, 4};
constexpr dsp::PcmLayout kStereo16{2, 2};

// The order of the fields matters: the expected rows and the helper below fill them by position.
struct Coefficients {
    float rise, fall, drive;
};

// These are three separate loads and not one snapshot, so they belong together only while no
// setter runs in between.
Coefficients Targets(const ValvewarmControls& c) {
    return {c.riseCoefTarget.Load(), c.fallCoefTarget.Load(), c.driveTarget.Load()};
}

TEST(ValvewarmControls, WarmthGainAndTypeWorkedValues) {
    auto dsp = std::make_unique<ValvewarmDsp>();
    ValvewarmControls& c = dsp->controls();
    struct Row {
        std::int32_t type;
        float warmth, gain;
        Coefficients expected;
    };
    // Drive is 0.2 times the gain factor, and 1.4 times that for types 1 and 2: 6 dB gives 0.2 *
    // 1.995 = 0.3991, or 0.5587. Warmth 100 slows both coefficients. The rise is then the same for
    // all types, but the fall is 0.22621 for types 1 and 3 and 0.36614 for 2 and 4. Types 0 and 9
    // come out as type 4.
    const Row rows[] = {
        {3, 0, 0, {0.94213f, 0.94213f, 0.2f}},      {1, 0, 0, {0.94213f, 0.94213f, 0.28f}},
        {1, 100, 6, {0.02809f, 0.22621f, 0.5587f}}, {3, 100, 6, {0.02809f, 0.22621f, 0.3991f}},
        {2, 100, 6, {0.02809f, 0.36614f, 0.5587f}}, {4, 100, 6, {0.02809f, 0.36614f, 0.3991f}},
        {9, 100, 6, {0.02809f, 0.36614f, 0.3991f}}, {0, 100, 6, {0.02809f, 0.36614f, 0.3991f}},
    };
    for (const Row& r : rows) {
        // One instance serves all rows, so each row sets all three controls; one left out would
        // keep its value from the row before.
        c.SetWarmth(r.warmth);
        c.SetGain(r.gain);
        c.SetSaturationType(r.type);
        const Coefficients got = Targets(c);
        EXPECT_NEAR(got.rise, r.expected.rise, 5e-5) << "type " << r.type;
        EXPECT_NEAR(got.fall, r.expected.fall, 5e-5) << "type " << r.type;
        EXPECT_NEAR(got.drive, r.expected.drive, 5e-5) << "type " << r.type;
    }
    // Tape to tube at the same gain: 1.4 times the drive.
    c.SetSaturationType(3);
    // Warmth 100 and Gain 6 are still in force from the last row, so only the type differs between
    // the two loads.
    const float tape = c.driveTarget.Load();
    c.SetSaturationType(1);
    EXPECT_FLOAT_EQ(c.driveTarget.Load(), tape * 1.4f);
}

TEST(ValvewarmControls, QualityRaisesTheFollowerRateOnly) {
    auto dsp = std::make_unique<ValvewarmDsp>();
    ValvewarmControls& c = dsp->controls();
    c.SetWarmth(100);
    const Coefficients at1x = Targets(c);
    c.SetQualityLevel(3);
    EXPECT_EQ(c.oversampleFactor.Load(), 4);
    const Coefficients at4x = Targets(c);
    // At factor 4 the follower takes more steps per frame, so each must be smaller to keep its
    // speed in time. The drive does not depend on time and has to match exactly.
    EXPECT_LT(at4x.rise, at1x.rise);
    EXPECT_LT(at4x.fall, at1x.fall);
    EXPECT_EQ(at4x.drive, at1x.drive);
    // For the lowest integer a plain q - 1 would overflow, yet it too must end at factor 4.
    for (const std::int32_t q : {0, 4, 5, -1, std::numeric_limits<std::int32_t>::min()}) {
        c.SetQualityLevel(q);
        EXPECT_EQ(c.oversampleFactor.Load(), 4) << q;
    }
    c.SetQualityLevel(2);
    EXPECT_EQ(c.oversampleFactor.Load(), 2);
}

// Whatever a stream carries, what the processing reads is finite: NaN as the constructor
// default, levels held at +-200 dB.
TEST(ValvewarmControls, DerivedValuesStayFinite) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    auto reference = std::make_unique<ValvewarmDsp>();
    const Coefficients defaults = Targets(reference->controls());
    auto dsp = std::make_unique<ValvewarmDsp>();
    ValvewarmControls& c = dsp->controls();
    c.SetWarmth(nan);
    c.SetGain(nan);
    const Coefficients fromNan = Targets(c);
    EXPECT_EQ(fromNan.rise, defaults.rise);
    EXPECT_EQ(fromNan.fall, defaults.fall);
    EXPECT_EQ(fromNan.drive, defaults.drive);
    // Held at 200 dB the gain factor is 10^10, which keeps the drive near 2e9. Without the hold,
    // 1e30 or infinity would give an infinite drive.
    for (const float v : {inf, -inf, 1e30f, -1e30f, 770.0f}) {
        c.SetWarmth(v);
        c.SetGain(v);
        const Coefficients got = Targets(c);
        // A coefficient is the share of the remaining distance that one follower step covers:
        // above 1 it would overshoot, and below 0 it would move away.
        EXPECT_TRUE(std::isfinite(got.rise) && got.rise >= 0 && got.rise <= 1) << v;
        EXPECT_TRUE(std::isfinite(got.fall) && got.fall >= 0 && got.fall <= 1) << v;
        EXPECT_TRUE(std::isfinite(got.drive)) << v;
    }
}

// A preset or stream reaches the same targets whatever order its setters run in (the preset, the
// stream and the rate set-up each have their own).
TEST(ValvewarmControls, EveryPresetReachesTheSameTargetsInAnyOrder) {
    for (const auto& preset : kValvewarmPresets) {
        const ValvewarmBlock& b = preset.block;
        auto forward = std::make_unique<ValvewarmDsp>();
        ValvewarmControls& f = forward->controls();
        f.SetWarmth(b.values[kValvewarmWarmth]);
        f.SetGain(b.values[kValvewarmGain]);
        f.SetSaturationType(b.choices[kValvewarmSaturationType]);
        f.SetQualityLevel(b.choices[kValvewarmQualityLevel]);
        auto backward = std::make_unique<ValvewarmDsp>();
        ValvewarmControls& r = backward->controls();
        r.SetQualityLevel(b.choices[kValvewarmQualityLevel]);
        r.SetSaturationType(b.choices[kValvewarmSaturationType]);
        r.SetGain(b.values[kValvewarmGain]);
        r.SetWarmth(b.values[kValvewarmWarmth]);
        // Forward now derives its targets again from stored values, while backward keeps what its
        // setters left, so equality covers both paths.
        forward->Prepare(44100);
        const Coefficients a = Targets(f), z = Targets(r);
        EXPECT_EQ(a.rise, z.rise) << preset.name;
        EXPECT_EQ(a.fall, z.fall) << preset.name;
        EXPECT_EQ(a.drive, z.drive) << preset.name;
    }
}

std::vector<float> ProcessFloat(ValvewarmDsp& dsp, std::vector<float> frames) {
    dsp.Process(frames.data(), static_cast<long>(frames.size() * sizeof(float)), kStereoFloat, 1.0,
                1.0);
    return frames;
}

TEST(ValvewarmDsp, SixteenBitSilenceStaysSilent) {
    for (const std::int32_t type : {1, 2, 3, 4}) {
        for (const std::int32_t quality : {1, 2, 3}) {
            auto dsp = std::make_unique<ValvewarmDsp>();
            dsp->controls().SetSaturationType(type);
            dsp->controls().SetQualityLevel(quality);
            dsp->Reset();
            std::vector<std::int16_t> silence(2 * 20000, 0);
            dsp->Process(silence.data(), static_cast<long>(silence.size() * 2), kStereo16, 1.0,
                         1.0);
            // A float holds each 16-bit value exactly, so a maximum of 0 means that no sample
            // differs from 0.
            EXPECT_EQ(test::MaxAbs(std::vector<float>(silence.begin(), silence.end())), 0.0)
                << type << "/" << quality;
        }
    }
}

TEST(ValvewarmDsp, ConstantInputDecaysOnlyForTheTubeTypes) {
    for (const std::int32_t type : {1, 2, 3, 4}) {
        auto dsp = std::make_unique<ValvewarmDsp>();
        dsp->controls().SetSaturationType(type);
        dsp->Reset();
        // 88200 frames are two seconds at 44.1 kHz, which gives a slow decay time to die away.
        const std::vector<float> out = ProcessFloat(*dsp, std::vector<float>(2 * 88200, 0.25f));
        const float last = out.back();
        if (type <= 2) {
            EXPECT_LT(std::fabs(last), 1e-4f) << type;
        } else {
            EXPECT_GT(last, 0.05f) << type;
            // The last sample is on the right channel, and 2000 samples earlier is the right
            // channel again, 1000 frames back. Equal values there show that the level has settled
            // and is not still falling slowly.
            EXPECT_FLOAT_EQ(last, out[out.size() - 2001]) << type;
        }
    }
}

TEST(ValvewarmDsp, SameOutputForEveryBufferSplitAndBothChannelsAlike) {
    const std::vector<float> tone = test::Sine(6000, 440.0, 44100, 0.8);
    const std::vector<float> source = test::Interleave(tone, tone);
    for (const std::int32_t quality : {1, 2, 3}) {
        auto make = [quality] {
            auto dsp = std::make_unique<ValvewarmDsp>();
            dsp->controls().SetSaturationType(1);
            dsp->controls().SetQualityLevel(quality);
            dsp->Reset();
            return dsp;
        };
        auto process = [](ValvewarmDsp& dsp, float* data, long bytes) {
            dsp.Process(data, bytes, kStereoFloat, 1.0, 1.0);
        };
        test::ExpectSameOutputForEverySplit<float>(source, make, process);
        const std::vector<float> out = ProcessFloat(*make(), source);
        EXPECT_EQ(test::Channel(out, 2, 0), test::Channel(out, 2, 1));
        // Mono runs the left chain alone.
        auto mono = make();
        std::vector<float> m = tone;
        // The last argument is 0.0 here but 1.0 in the stereo run, and the output must match the
        // left channel all the same.
        mono->Process(m.data(), static_cast<long>(m.size() * 4), {1, 4}, 1.0, 0.0);
        EXPECT_EQ(m, test::Channel(out, 2, 0));
    }
}

// A NaN or infinite sample must not leave the recursive states non-finite for good.
TEST(ValvewarmDsp, NonFiniteSamplesDoNotPoisonTheState) {
    for (const std::int32_t quality : {1, 3}) {
        auto dsp = std::make_unique<ValvewarmDsp>();
        dsp->controls().SetSaturationType(1);
        dsp->controls().SetQualityLevel(quality);
        dsp->Reset();
        std::vector<float> bad(2 * 64, 0.1f);
        // Index 10 is the left of frame 5, 21 the right of frame 10, and 40 and 41 are both sides
        // of frame 20, so both chains get an infinite sample or a NaN.
        bad[10] = std::numeric_limits<float>::quiet_NaN();
        bad[21] = std::numeric_limits<float>::infinity();
        bad[40] = -std::numeric_limits<float>::infinity();
        bad[41] = 3e38f;
        ProcessFloat(*dsp, bad);
        const std::vector<float> tone = test::Sine(44100, 440.0, 44100, 0.5);
        const std::vector<float> after = ProcessFloat(*dsp, test::Interleave(tone, tone));
        // Index 200 is frame 100 of the second buffer, which leaves the filters a short time to
        // recover at either quality.
        for (size_t i = 200; i < after.size(); ++i) {
            ASSERT_TRUE(std::isfinite(after[i])) << quality << " at " << i;
        }
        EXPECT_GT(test::MaxAbs(after), 0.1) << quality;
    }
}

}  // namespace
}  // namespace corvane::valvewarm
