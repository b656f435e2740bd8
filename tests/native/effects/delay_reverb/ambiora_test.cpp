/*
 * Checks a reverb from its setters through to its output. Setters turn parameter values into
 * targets that the tests read with Load; processing works on interleaved buffers in place, and the
 * tests then read the output, state() or memory(). Room size and spread travel together in one
 * request word: processing compares it with the request it last laid out, fades out, lays out the
 * new delays and returns to full gain. Values set before Reset belong to the stream from its
 * start, while values set after it act on a running one.
 */
#include "ambiora_dsp.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ambiora_presets.h"
#include "delay_reverb_support.h"
#include "test_support.h"

namespace corvane::ambiora {
namespace {

using test::RunBuffer;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A block through the setters in the order presets run them: values, room size, spread.
void Apply(AmbioraDsp& effect, const AmbioraBlock& block) {
    for (size_t row = 0; row < AmbioraDsp::kRowSetters.size(); ++row) {
        (effect.controls().*AmbioraDsp::kRowSetters[row])(block.value[row]);
    }
    // Either call posts a request of its own, and the last one posted carries both values.
    effect.controls().SetRoomSize(block.roomSize);
    effect.controls().SetEarlyReflectionSpread(block.earlyReflectionSpread);
}

// An effect with the constructor's parameter values, prepared and reset. A test that wants its own
// values in place from the first frame sets them and calls Reset again.
std::unique_ptr<AmbioraDsp> Ready(int rate = 44100) {
    auto effect = std::make_unique<AmbioraDsp>();
    EXPECT_TRUE(effect->HasMemory());
    effect->Prepare(rate);
    effect->Reset();
    return effect;
}

// One frame of a float stream; returns the frame's output.
std::vector<float> Frame(AmbioraDsp& effect, std::vector<float> frame) {
    // The vector holds one sample per channel, so its size is the channel count.
    RunBuffer(effect, frame, static_cast<int>(frame.size()));
    return frame;
}

// Moves the effect's state forward by a constant input and drops the output.
void Frames(AmbioraDsp& effect, long frames, int channels, float value = 0.0f) {
    std::vector<float> buffer(frames * channels, value);
    RunBuffer(effect, buffer, channels);
}

TEST(AmbioraSetters, DeriveTheirTargets) {
    auto effect = Ready();
    AmbioraControls& c = effect->controls();
    struct PreDelayCase {
        float ms;
        int rate;
        int frames;
    };
    // The time is cut to whole frames and held within 0 .. 47999: 25 ms at 44100 Hz is 1102.5 and
    // gives 1102, 500 ms at 96000 Hz is 48000 and gives 47999. Negative times and NaN give 0.
    for (const auto [ms, rate, frames] :
         {PreDelayCase{25, 44100, 1102}, PreDelayCase{500, 96000, 47999},
          PreDelayCase{-5, 44100, 0}, PreDelayCase{kNaN, 44100, 0},
          PreDelayCase{1e30f, 44100, 47999}, PreDelayCase{0, 44100, 0}}) {
        c.Prepare(rate);
        c.SetPreDelay(ms);
        EXPECT_EQ(c.preDelayFrames.Load(), frames) << ms << " ms at " << rate;
    }
    c.Prepare(44100);

    struct DiffusionCase {
        float percent;
        float a;
        float b;
    };
    // At 50 percent A is already at its full 0.65 while B is still at its floor; at 100 both are
    // full, and 127 gives the same. At 0 both are tiny but not zero, and -40 takes A to exactly 0.
    for (const auto [percent, a, b] :
         {DiffusionCase{50, 0.65f, 0.65f * 1e-25f}, DiffusionCase{100, 0.65f, 0.65f},
          DiffusionCase{0, 0.65f * 2e-25f, 0.65f * 1e-25f}, DiffusionCase{127, 0.65f, 0.65f},
          DiffusionCase{-40, 0.0f, 0.65f * 1e-25f}}) {
        c.SetDiffusion(percent);
        // The comparison is relative, a few units in the last place, so it tells targets near
        // 1e-25 apart from 0, which an absolute tolerance would not.
        EXPECT_FLOAT_EQ(c.diffusionTargetA.Load(), a) << percent;
        EXPECT_FLOAT_EQ(c.diffusionTargetB.Load(), b) << percent;
    }

    c.SetBrightness(10000);
    EXPECT_NEAR(c.lowPassCoefficient.Load(), 0.65364f, 1e-5f);
    EXPECT_NEAR(1.0f - c.dampingTarget.Load(), 0.75943f, 1e-5f);
    c.SetReverbTime(1.5f);
    // The gains stay below half of 1 - damping, the ceiling tested further down: here 0.5 x
    // 0.75943, about 0.3797.
    EXPECT_NEAR(c.lineGainTarget[0].Load(), 0.35625f, 1e-5f);
    EXPECT_NEAR(c.lineGainTarget[15].Load(), 0.28690f, 1e-5f);

    // Values set before the stream's rate is known follow it: pre-delay, low-pass, damping and
    // line gains come out as if set at the new rate.
    AmbioraControls early;
    early.SetPreDelay(25);
    early.SetBrightness(10000);
    early.SetReverbTime(1.5f);
    early.Prepare(48000);
    AmbioraControls late;
    late.Prepare(48000);
    late.SetPreDelay(25);
    late.SetBrightness(10000);
    late.SetReverbTime(1.5f);
    // 25 ms x 48 frames per ms; a value fixed at 44100 Hz would still read 1102.
    EXPECT_EQ(early.preDelayFrames.Load(), 1200);
    EXPECT_EQ(early.lowPassCoefficient.Load(), late.lowPassCoefficient.Load());
    EXPECT_EQ(early.dampingTarget.Load(), late.dampingTarget.Load());
    EXPECT_EQ(early.lineGainTarget[7].Load(), late.lineGainTarget[7].Load());
    // Before any PreDelay call the constructor's 1000 frames stay.
    AmbioraControls fresh;
    fresh.Prepare(96000);
    EXPECT_EQ(fresh.preDelayFrames.Load(), 1000);

    c.SetEarlyLate(30);
    c.SetMasterMix(0);
    EXPECT_FLOAT_EQ(c.earlyLateTarget.Load(), 0.3f);
    // A mix of 0 percent is kept as 1e-25, a wet share far too small to move a 16-bit sample.
    EXPECT_EQ(c.mixTarget.Load(), 1e-25f);
}

TEST(AmbioraSetters, BrightnessAndReverbTimeOutsideTheirRangesKeepTheNetworkStable) {
    // Brightness up to half the rate is as designed; above it the low-pass stays at its
    // brightest, and the damping stays positive down to 0 Hz and NaN.
    for (const int rate : {8000, 11025, 44100}) {
        // 13000 Hz lies above half the rate at 8000 and 11025 Hz but below it at 44100 Hz, so the
        // same value covers both sides of the limit.
        auto effect = Ready(rate);
        AmbioraControls& c = effect->controls();
        for (const float hz : {13000.0f, 1e30f, kInf, 0.0f, -100.0f, kNaN}) {
            c.SetBrightness(hz);
            const float f = c.lowPassCoefficient.Load();
            EXPECT_GT(f, 0.0f) << hz << " at " << rate;
            EXPECT_LE(f, 1.0f) << hz << " at " << rate;
            // Strictly below 1, since the line gains are bounded by half of 1 - damping and a
            // damping of 1 would leave them no room.
            EXPECT_LT(c.dampingTarget.Load(), 1.0f) << hz << " at " << rate;
            EXPECT_GE(c.dampingTarget.Load(), 0.0f) << hz << " at " << rate;
        }
    }
    auto effect = Ready();
    AmbioraControls& c = effect->controls();
    c.SetBrightness(20000);
    // Times that are zero, negative, NaN or vanishingly short give gains of exactly 0, not NaN or
    // a negative gain.
    for (const float seconds : {0.0f, -1.0f, kNaN, -kInf, 1e-30f}) {
        c.SetReverbTime(seconds);
        for (auto& gain : c.lineGainTarget) EXPECT_EQ(gain.Load(), 0.0f) << seconds;
    }
    for (const float seconds : {50.0f, kInf, 1e30f}) {
        c.SetReverbTime(seconds);
        // Long times bring the gains up toward a limit that depends on the damping, so the
        // brightness set above decides this ceiling. The factor 1.000001 leaves room for a few
        // float roundings.
        const float ceiling = 0.5f * (1.0f - c.dampingTarget.Load());
        for (auto& gain : c.lineGainTarget) EXPECT_LE(gain.Load(), ceiling * 1.000001f);
    }
}

TEST(AmbioraSetters, RoomAndSpreadAskForTheirLayoutAutoFollowingTheRoom) {
    AmbioraControls c;
    // Loads the word anew at each call and unpacks room and spread from that one load.
    const auto asked = [&] { return RoomRequest{c.roomRequest.Load()}; };
    EXPECT_EQ(asked().room(), 3);
    EXPECT_EQ(asked().spread(), 4);
    c.SetRoomSize(7);
    c.SetEarlyReflectionSpread(0);
    EXPECT_EQ(asked().spread(), 7);
    // Auto is remembered as a mode: the new room takes the spread along without another spread
    // call. The explicit 4 set next stays at 4 when the room becomes 9.
    c.SetRoomSize(2);
    EXPECT_EQ(asked().spread(), 2);
    c.SetEarlyReflectionSpread(4);
    c.SetRoomSize(9);
    EXPECT_EQ(asked().spread(), 4);
    // Indexes outside the tables: the room takes the nearer end, a spread below 1 is Auto.
    struct Case {
        int room, spread, laidRoom, laidSpread;
    };
    // Auto follows the room after it has been held to the table: {99, -1} asks for room 10 and
    // spread 10, not 99.
    for (const Case k :
         {Case{0, 5, 1, 5}, Case{99, -1, 10, 10}, Case{-1, 11, 1, 10}, Case{5, 0, 5, 5}}) {
        c.SetRoomSize(k.room);
        c.SetEarlyReflectionSpread(k.spread);
        EXPECT_EQ(asked().room(), k.laidRoom) << k.room;
        EXPECT_EQ(asked().spread(), k.laidSpread) << k.spread;
    }
    // Every call asks again, also with an unchanged value.
    const std::uint32_t before = c.roomRequest.Load();
    // The room is already 5 from the last case, so the word must differ in something besides room
    // and spread. Processing notices a request by that difference.
    c.SetRoomSize(5);
    EXPECT_NE(c.roomRequest.Load(), before);
}

TEST(AmbioraProcessing, ImpulseReachesEachLineAndTheEarlySumOnTime) {
    for (const int channels : {1, 2}) {
        auto effect = Ready();
        // Rooms count from 1, so index 2 is room 3, the one a fresh effect asks for.
        const auto& lengths = kRoomTable[2];
        std::vector<long> firstOutput(kLineCount, -1);
        long earlyAt = -1;
        float earlyHeight = 0;
        for (long frame = 0; frame < 3300; ++frame) {
            // One frame per call, so that the state can be read after each frame. The threshold of
            // 1e-6 below passes over tiny residues.
            Frame(*effect, std::vector<float>(channels, frame == 0 ? 1.0f : 0.0f));
            for (int k = 0; k < kLineCount; ++k) {
                if (firstOutput[k] < 0 && std::fabs(effect->state().lineOutput[k]) > 1e-6f)
                    firstOutput[k] = frame;
            }
            if (earlyAt < 0 && std::fabs(effect->state().earlyLeft) > 1e-6f) {
                earlyAt = frame;
                earlyHeight = effect->state().earlyLeft;
            }
        }
        for (int k = 0; k < kLineCount; ++k) {
            EXPECT_EQ(firstOutput[k], lengths[k] - lengths[0] + 1) << channels << ", line " << k;
        }
        EXPECT_EQ(earlyAt, 1) << channels;
        EXPECT_FLOAT_EQ(earlyHeight, 0.25f) << channels;
    }
}

TEST(AmbioraProcessing, SixteenBitWriteBackRoundsMonoHalfUp) {
    struct Case {
        int channels;
        std::int16_t in, out;
    };
    // Mono turns -16384 into -16383, as adding one half and cutting toward zero does: -16383.5
    // becomes -16383, while 16384.5 becomes 16384. Stereo returns both values unchanged.
    for (const Case c : {Case{1, 16384, 16384}, Case{2, 16384, 16384}, Case{1, -16384, -16383},
                         Case{2, -16384, -16384}}) {
        auto effect = std::make_unique<AmbioraDsp>();
        effect->controls().SetMasterMix(0);
        effect->Reset();
        std::vector<std::int16_t> pcm(c.channels, c.in);
        RunBuffer(*effect, pcm, c.channels);
        EXPECT_EQ(pcm[0], c.out) << c.channels << " channels, " << c.in;
    }
}

TEST(AmbioraProcessing, PreDelayZeroGivesTheFramesOwnWetSample) {
    const auto run = [](float ms) {
        auto effect = std::make_unique<AmbioraDsp>();
        // Fully wet, so the dry impulse does not appear in the output and the delayed run can
        // begin with exact zeros.
        effect->controls().SetMasterMix(100);
        effect->controls().SetPreDelay(ms);
        effect->Reset();
        auto buffer = test::Impulse(2 * 400, 2, 0.5f);
        RunBuffer(*effect, buffer, 2);
        return buffer;
    };
    const std::vector<float> now = run(0.0f);
    // The extra 1e-4 ms is about 0.004 frames. It keeps a product that rounds just below 5 from
    // being cut to 4.
    const std::vector<float> later = run(5 * 1000.0f / 44100.0f + 1e-4f);  // 5 frames
    // Without this, two silent buffers would pass the comparison below.
    EXPECT_GT(test::MaxAbs(now), 0.01);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(later[i], 0.0f) << i;
    // Five stereo frames are ten samples, so the later run is the first one moved by ten.
    for (size_t i = 0; i + 10 < now.size(); ++i) ASSERT_EQ(now[i], later[i + 10]) << i;
}

TEST(AmbioraProcessing, RoomChangeFadesOutThenLaysOutTheNewRoom) {
    // 450 is ten times 45, so the offsets put the change at the start, the middle and the end of a
    // 45-frame period.
    for (const long offset : {0L, 17L, 44L}) {
        auto effect = Ready();
        Frames(*effect, 450 + offset, 2, 0.1f);
        effect->controls().SetRoomSize(5);
        const std::uint32_t asked = effect->controls().roomRequest.Load();
        long frames = 0;
        float lastGain = 1.0f;
        while (effect->state().laidRequest != asked && frames < 3000) {
            // Read before the frame runs, so after the loop it holds the gain just before the
            // frame that laid out the new room.
            lastGain = effect->state().crossfadeGain;
            Frame(*effect, {0.1f, 0.1f});
            ++frames;
        }
        // The bounds are 46 x 45 = 2070 plus 1 to 45, which fits a gain that falls by a factor of
        // 0.8 every 45 frames and a change that lands anywhere within such a period.
        EXPECT_GE(frames, 2071) << offset;
        EXPECT_LE(frames, 2115) << offset;
        // Half a step on either side of 0.8^46, about 3.5e-5: the old room is inaudible before its
        // delays are moved.
        EXPECT_GT(lastGain, std::pow(0.8f, 46.5f)) << offset;
        EXPECT_LT(lastGain, std::pow(0.8f, 45.5f)) << offset;
        EXPECT_EQ(effect->state().crossfadeGain, 1.0f);
        const HeadDepths laid = LayoutDepths(5, 4, 44100);
        for (int i = 1; i < head::kCount; ++i) {
            EXPECT_EQ(effect->memory().DepthOf(i), laid[i] - 1) << "head " << i;
        }
    }
}

TEST(AmbioraProcessing, RoomChangesRacingTheLayoutEndOnTheLastRoom) {
    auto effect = Ready();
    std::atomic<bool> done = false;
    // This thread calls the setters while the test's own thread processes, so requests arrive in
    // the middle of fades and layouts.
    std::thread setter([&] {
        for (int i = 0; i < 20000; ++i) {
            effect->controls().SetRoomSize(1 + i % 10);
            if (i % 3 == 0) effect->controls().SetEarlyReflectionSpread(i % 11);
        }
        effect->controls().SetRoomSize(6);
        effect->controls().SetEarlyReflectionSpread(2);
        done = true;
    });
    while (!done) Frames(*effect, 64, 2, 0.1f);
    setter.join();
    // More than the 2115 frames a fade and layout may take in the test above, so the last request
    // is laid out even if it came after the loop's final buffer.
    Frames(*effect, 2200, 2, 0.1f);
    const RoomRequest laid{effect->state().laidRequest};
    EXPECT_EQ(laid.room(), 6);
    EXPECT_EQ(laid.spread(), 2);
}

TEST(AmbioraProcessing, SameOutputForEveryBufferSplit) {
    const auto source =
        test::Interleave(test::Sine(6000, 330.0, 44100, 0.5), test::Sine(6000, 550.0, 44100, 0.4));
    const auto make = [] {
        auto effect = Ready();
        // Applied after the reset, so the preset's room request fades and lays out during the 6000
        // frames, and that too must not depend on where buffers end.
        Apply(*effect, kAmbioraPresets[3].block);
        return effect;
    };
    const auto process = [](AmbioraDsp& effect, auto* data, long bytes) {
        effect.Process(data, bytes, dsp::PcmLayout{2, static_cast<int>(sizeof(*data))}, 1.0, 1.0);
    };
    test::ExpectSameOutputForEverySplit<float>(source, make, process);
    test::ExpectSameOutputForEverySplit<std::int16_t>(source, make, process);
}

TEST(AmbioraProcessing, HighestRatesAndChannelChangesStayInsideTheMemory) {
    for (const int rate : {192000, 384000}) {
        auto effect = Ready(rate);
        effect->controls().SetRoomSize(10);
        effect->controls().SetEarlyReflectionSpread(10);
        effect->controls().SetReverbTime(50);
        effect->Reset();
        // More frames than the memory has floats, so the positions in it have to wrap during the
        // run.
        auto noise = test::Sine(2 * (kMemoryFloats + 3000), 1234.5, rate, 0.7);
        RunBuffer(*effect, noise, 2);
        // Mono and back to stereo without a reset.
        for (const int channels : {1, 2, 1}) {
            std::vector<float> more = test::Sine(channels * 40000, 777.0, rate, 0.7);
            RunBuffer(*effect, more, channels);
            for (const float y : more) ASSERT_TRUE(std::isfinite(y));
        }
    }
}

TEST(AmbioraProcessing, HostileValuesAndSamplesStayFinite) {
    const float values[] = {kNaN, 1e30f, -1e30f, kInf};
    for (const float v : values) {
        for (size_t row = 0; row < AmbioraDsp::kRowSetters.size(); ++row) {
            // A fresh effect for each value and row, so that one setter's value cannot mask
            // another's.
            auto effect = Ready();
            (effect->controls().*AmbioraDsp::kRowSetters[row])(v);
            // The last call stands: -1 is held to room 1, and its layout falls within the 8000
            // frames.
            for (const int room : {0, 99, -1}) effect->controls().SetRoomSize(room);
            auto buffer = test::Sine(2 * 8000, 440.0, 44100, 0.5);
            RunBuffer(*effect, buffer, 2);
            for (const float y : buffer) ASSERT_TRUE(std::isfinite(y)) << v << ", row " << row;
            for (const float y : effect->state().lineOutput) {
                ASSERT_TRUE(std::isfinite(y)) << v << ", row " << row;
            }
        }
    }
    // Samples that overflow the network: it is cleared after the buffer and rings no more.
    auto effect = Ready();
    // Close to the largest float, about 3.4e38, so adding two such samples already overflows to
    // infinity.
    std::vector<float> huge(2 * 2000, 3e38f);
    RunBuffer(*effect, huge, 2);
    for (const float y : effect->state().lineOutput) EXPECT_TRUE(std::isfinite(y));
    std::vector<float> silence(2 * 40000, 0.0f);
    RunBuffer(*effect, silence, 2);
    for (const float y : silence) ASSERT_TRUE(std::isfinite(y));
    // The last 1000 of 40000 silent frames; a network that still held large values would be heard
    // here.
    EXPECT_LT(test::MaxAbs(std::vector<float>(silence.end() - 2000, silence.end())), 1e-3);
}

// Presets applied before the rate is known, as hosts do, then the rate and a reset (so that no
// Brightness change lands mid-tail): finite and bounded at every rate, and after the first
// reflections no tail grows.
TEST(AmbioraPresets, ImpulseResponsesAreFiniteAndDieAwayAtEveryRate) {
    for (const auto& preset : kAmbioraPresets) {
        for (const int rate : {8000, 11025, 44100, 48000, 96000, 192000}) {
            auto effect = std::make_unique<AmbioraDsp>();
            Apply(*effect, preset.block);
            effect->Prepare(rate);
            effect->Reset();
            // 0.4 seconds, 17640 frames at 44100 Hz.
            const long frames = rate * 2 / 5;
            auto buffer = test::Impulse(2 * frames, 2, 0.5f);
            RunBuffer(*effect, buffer, 2);
            const std::string where = std::string(preset.name) + " at " + std::to_string(rate);
            for (const float y : buffer) ASSERT_TRUE(std::isfinite(y)) << where;
            // Leaves out the first frame, which carries the dry impulse, and the last quarter,
            // which is the tail: frames / 2 samples out of 2 x frames.
            const std::vector<float> reverb(buffer.begin() + 2, buffer.end() - frames / 2);
            const std::vector<float> tail(buffer.end() - frames / 2, buffer.end());
            EXPECT_LT(test::MaxAbs(buffer), 1.0) << where;
            EXPECT_GT(test::MaxAbs(reverb), 0.0) << where;
            EXPECT_LT(test::MaxAbs(tail), test::MaxAbs(reverb)) << where;
        }
    }
}

}  // namespace
}  // namespace corvane::ambiora
