/*
 * Tests a pitch shifter that writes its input plus feedback into a ring and reads it back through
 * two crossfaded taps. Pitch 100 means unchanged; the distance from 100 sets how fast the read
 * offset moves and, with the grain control, the geometry found in state().grain. Setting a control
 * only files a request: the geometry follows at Reset or at the start of the next buffer. The
 * tests check delays, wrap positions and geometry limits, and that extreme settings still give
 * finite output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "test_support.h"
#include "transposer_dsp.h"

namespace corvane::transposer {
namespace {

using test::RunBuffer;

// The defaults give an unshifted, fully wet signal without feedback, so a test names just the
// controls it varies. Field order matters, as two tests fill the struct by position.
struct Settings {
    float pitch = 100.0f;
    float grain = 4000.0f;
    float xfade = 100.0f;
    float feedback = 0.0f;
    float mix = 100.0f;
};

void Apply(TransposerDsp& effect, const Settings& s) {
    effect.controls().SetPitch(s.pitch);
    effect.controls().SetGrain(s.grain);
    effect.controls().SetXFade(s.xfade);
    effect.controls().SetFeedback(s.feedback);
    effect.controls().SetMix(s.mix);
}

std::unique_ptr<TransposerDsp> Transposer(const Settings& s) {
    auto effect = std::make_unique<TransposerDsp>();
    Apply(*effect, s);
    // Reset has to follow Apply, so that the grain geometry is built from s before a test looks at
    // it.
    effect->Reset();
    return effect;
}

std::vector<float> Ramp(long samples) {
    std::vector<float> out(samples);
    // Counting from 1 makes the first sample differ from the silence of the delay.
    for (long i = 0; i < samples; ++i) out[i] = static_cast<float>(i + 1) / 4096.0f;
    return out;
}

TEST(Transposer, RateOffsetTargets) {
    struct Row {
        float pitch;
        float rate;
    };
    // The target is pitch / 100 - 1 in float: 200 gives 1 and -200 gives -3. For 101 it is 1.01f -
    // 1 = 0.00999999046 and not the float nearest to 0.01, because the subtraction exposes the
    // rounding of 1.01.
    const Row rows[] = {{101.0f, 0.00999999046f},
                        {90.0f, -0.100000024f},
                        {100.0f, 0.0f},
                        {200.0f, 1.0f},
                        {-200.0f, -3.0f}};
    TransposerControls controls;
    // A fresh object therefore starts at pitch 101, not at 100.
    EXPECT_EQ(controls.rateOffsetTarget.Load(), 0.00999999046f);
    for (const auto& row : rows) {
        controls.SetPitch(row.pitch);
        EXPECT_EQ(controls.rateOffsetTarget.Load(), row.rate) << row.pitch;
    }
}

TEST(Transposer, UnchangedPitchDelaysByTheGrainOfEightFrames) {
    struct Row {
        float xfade;
        long delay;
    };
    // r = 0: b = 8; with XFade 100 the second tap (8 back) carries, with XFade 0 the main (16).
    for (const Row row : {Row{100.0f, 8}, Row{0.0f, 16}}) {
        // A rate of 0 times the grain would give 0; the lower limit of 8 applies instead, which
        // keeps the taps behind the write position.
        auto effect = Transposer({.pitch = 100.0f, .xfade = row.xfade});
        std::vector<float> buffer = Ramp(200);
        const std::vector<float> input = buffer;
        RunBuffer(*effect, buffer, 1);
        for (long i = 0; i < 200; ++i) {
            const float expected = i < row.delay ? 0.0f : input[i - row.delay];
            ASSERT_FLOAT_EQ(buffer[i], expected) << row.xfade << " frame " << i;
        }
    }
}

TEST(Transposer, OctaveUpWrapsEveryGrain) {
    auto effect = Transposer({.pitch = 200.0f, .grain = 4000.0f});
    const GrainGeometry& g = effect->state().grain;
    EXPECT_EQ(g.b, 2000);
    EXPECT_EQ(g.x, 2000);
    EXPECT_EQ(g.tapSpacing, 2000.0f);
    EXPECT_EQ(g.wrapLength, 2000.0f);
    std::vector<float> frame(1);
    std::vector<long> wraps;
    for (long i = 1; i <= 8000; ++i) {
        const float before = effect->state().grain.offset;
        RunBuffer(*effect, frame, 1);
        // At rate 1 the offset grows by 1 per frame, so a value smaller than before means it
        // wrapped. The wrap length of 2000 puts the wraps 2000 frames apart; a fourth would come
        // at 8001, just after the loop.
        if (effect->state().grain.offset < before) wraps.push_back(i);
    }
    EXPECT_EQ(wraps, (std::vector<long>{2001, 4001, 6001}));
}

TEST(Transposer, ExcursionAfterAReset) {
    TransposerDsp fresh;
    EXPECT_EQ(fresh.state().grain.b, 19);
    struct Row {
        Settings settings;
        std::int32_t b;
    };
    // The expected numbers are grain x |pitch / 100 - 1| / 2, rounded down and capped at 8192: 492
    // x 1.25 / 2 = 307.5 gives 307, 5734 x 1 / 2 gives 2867, and 11468 x 3 / 2 = 17202 meets the
    // cap.
    const Row rows[] = {
        {{.pitch = -25.0f, .grain = 492.0f, .feedback = 50.0f, .mix = 75.0f}, 307},
        {{.pitch = 200.0f, .grain = 5734.0f, .xfade = 90.0f, .feedback = 60.0f, .mix = 50.0f},
         2867},
        {{.pitch = -200.0f, .grain = 11468.0f, .feedback = 39.0f, .mix = 75.0f}, 8192},
    };
    for (const auto& row : rows) {
        auto effect = Transposer(row.settings);
        EXPECT_EQ(effect->state().grain.b, row.b) << row.settings.pitch;
    }
}

TEST(Transposer, RandomPitchSchedulesInThePageRangesStayInBounds) {
    std::uint32_t seed = 11;
    auto uniform = [&](float low, float high) {
        // Unsigned overflow wraps by definition, so the sequence is the same on each run. The
        // upper 24 bits fit a float exactly and yield a fraction from 0 to just under 1.
        seed = seed * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(seed >> 8) / 16777216.0f;
    };
    for (int run = 0; run < 6; ++run) {
        TransposerDsp effect;
        const int channels = run % 2 + 1;
        std::vector<float> signal = test::Sine(2000 * channels, 330.0, 44100, 0.5);
        for (int buffer = 0; buffer < 150; ++buffer) {
            // A braced list is evaluated left to right, so the draws reach the same controls with
            // any compiler. Arguments of an ordinary call have no such order.
            Apply(effect, {uniform(-200, 200), uniform(0, 16384), uniform(0, 100), uniform(0, 75),
                           uniform(0, 100)});
            // The cast comes before the multiplication, so a chunk holds whole frames, at most
            // 2000, and stays inside signal.
            std::vector<float> chunk(
                signal.begin(), signal.begin() + channels * static_cast<long>(uniform(1, 2000)));
            // The effect lives through all 150 buffers of a run, so new settings meet the ring
            // contents and offset that earlier ones left behind.
            RunBuffer(effect, chunk, channels);
            for (const float y : chunk) ASSERT_TRUE(std::isfinite(y));
            const GrainGeometry& g = effect.state().grain;
            ASSERT_GE(g.b, 8);
            ASSERT_LE(g.b, 8192);
        }
    }
}

TEST(Transposer, OutOfRangeValuesStayInBounds) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Settings rows[] = {
        {1e6f, 16384.0f, 100.0f, 50.0f, 100.0f},
        {-1e30f, 1e9f, 300.0f, 0.0f, 100.0f},
        {nan, nan, nan, nan, nan},
        {150.0f, -500.0f, -100.0f, 100.0f, 100.0f},
        {inf, inf, inf, 0.0f, 100.0f},
        {-3e38f, 3e38f, 200.0f, 0.0f, 50.0f},
    };
    for (const auto& settings : rows) {
        auto effect = Transposer(settings);
        // The same effect goes from mono to stereo without a Reset in between, so the second run
        // starts on the first one's state.
        for (int channels : {1, 2}) {
            std::vector<float> buffer = test::Sine(20000, 500.0, 44100, 0.5);
            RunBuffer(*effect, buffer, channels);
            for (const float y : buffer) ASSERT_TRUE(std::isfinite(y)) << settings.pitch;
        }
    }
}

TEST(Transposer, AnOverflowingFeedbackSumLeavesTheRing) {
    // r = 0 and XFade 0: the wet signal is the ring 16 frames back, and the ring takes x + y.
    auto effect = Transposer({.pitch = 100.0f, .xfade = 0.0f, .feedback = 100.0f, .mix = 100.0f});
    std::vector<float> buffer = test::Sine(4000, 440.0, 44100, 0.5);
    // Frame 16 adds its own huge sample to frame 0's coming back: the sum overflows.
    buffer[0] = buffer[16] = 3e38f;
    RunBuffer(*effect, buffer, 1);
    // The overflow entered as 0, so the ring carries the signal on instead of infinities.
    const std::vector<float> tail(buffer.begin() + 1000, buffer.end());
    // The lower bound shows that the sine still circulates; the upper one fails if an infinity, or
    // a sum clamped to the float maximum, keeps coming round.
    EXPECT_GT(test::MaxAbs(tail), 0.1);
    EXPECT_LT(test::MaxAbs(tail), 1e6);
}

TEST(Transposer, GrainRequestLandsAtTheNextBufferStart) {
    auto effect = Transposer({.pitch = 200.0f, .grain = 4000.0f});
    effect->controls().SetGrain(8000.0f);
    EXPECT_EQ(effect->state().grain.b, 2000);
    std::vector<float> frame(1);
    // A single frame is enough to pick up the request: 8000 x 1 / 2 = 4000.
    RunBuffer(*effect, frame, 1);
    EXPECT_EQ(effect->state().grain.b, 4000);
}

TEST(Transposer, EverySplitGivesTheSameOutput) {
    const std::vector<float> left = test::Sine(9000, 300.0, 44100, 0.5);
    const std::vector<float> right = test::Sine(9000, 800.0, 44100, 0.4);
    test::ExpectSameOutputForEverySplit<std::int16_t>(
        test::Interleave(left, right),
        [] {
            // The settings stay fixed for the whole run. A grain change takes effect at a buffer
            // start, so its timing would depend on the split.
            return Transposer({.pitch = 140.0f,
                               .grain = 3000.0f,
                               .xfade = 60.0f,
                               .feedback = 30.0f,
                               .mix = 80.0f});
        },
        [](TransposerDsp& effect, std::int16_t* data, long bytes) {
            effect.Process(data, bytes, dsp::PcmLayout{2, 2}, 1.0, 1.0);
        });
}

}  // namespace
}  // namespace corvane::transposer
