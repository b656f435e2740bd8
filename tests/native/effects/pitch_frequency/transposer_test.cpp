#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "dsp/level_gain_table.h"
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

// The pitch changer's arithmetic as its text gives it, written out once for a stereo 16-bit stream
// whose rate stays where a reset put it (so the grain is never resized): the 16-bit input factor
// gain x 1/32768 formed in double and rounded to a float, x = s x factor + 1e-25 rounded to a
// float, every per-frame expression in single precision, y x 32767.5 truncated.
class ReferencePitchChanger {
  public:
    ReferencePitchChanger(const Settings& s, float mix, float feedback)
        : rateTarget_(2.0f * (0.005f * s.pitch) - 1.0f),
          mixTarget_(0.01f * s.mix),
          feedbackTarget_(0.01f * s.feedback),
          r_(rateTarget_),
          m_(mix),
          f_(feedback),
          ring_(2 * kFrames, 0.0f) {
        const float v = std::fmin(std::fmax(std::fabs(r_) * (s.grain / 16384.0f), 0.001f), 1.0f);
        b_ = static_cast<int>(v * 8192.0f);
        x_ = static_cast<int>(static_cast<float>(b_) * (0.01f * s.xfade));
        d_ = l_ = static_cast<float>(2 * b_ - x_);
        for (int i = 0; i < 1024; ++i) {
            fadeIn_[i] = static_cast<float>(std::pow(std::sin(i * 1.5707963267948966 / 1024), 2));
            fadeOut_[i] = static_cast<float>(std::pow(std::cos(i * 1.5707963267948966 / 1024), 2));
        }
        fadeIn_[1024] = 1.0f;
        fadeOut_[1024] = 0.0f;
    }

    // One buffer at the output levels levelL and levelR (dB).
    void Process(std::vector<std::int16_t>& pcm, float levelL, float levelR) {
        const dsp::FineLevelGainTable table;
        const float factor[2] = {static_cast<float>(table.Gain(levelL) * (1.0 / 32768.0)),
                                 static_cast<float>(table.Gain(levelR) * (1.0 / 32768.0))};
        const float inverseX = 1.0f / static_cast<float>(x_);
        for (std::size_t frame = 0; 2 * frame < pcm.size(); ++frame) {
            float x[2];
            for (int c = 0; c < 2; ++c) {
                x[c] = static_cast<float>(double(pcm[2 * frame + c]) * factor[c] + 1e-25);
            }
            const int due = countdown_--;
            if (due <= 0) {
                r_ = 0.5f * rateTarget_ + 0.5f * r_;
                m_ = 0.5f * mixTarget_ + 0.5f * m_;
                f_ = 0.5f * feedbackTarget_ + 0.5f * f_;
                countdown_ = 2048;
            }
            for (int c = 0; c < 2; ++c) ring_[2 * w_ + c] = x[c];
            const float e = std::trunc(e_);
            const float phi = e_ - e;
            int q = w_ - 2 * b_;
            if (q < 0) q += kFrames;
            q = Wrap(q + static_cast<int>(e));
            const bool zone = e < static_cast<float>(x_);
            const int q2 = Wrap(q + static_cast<int>(d_));
            float a = 0.0f, z = 0.0f;
            if (zone) {
                const float pos = e_ * inverseX * 1023.0f;
                const int i = std::min(static_cast<int>(pos), 1023);
                const float t = pos - static_cast<float>(i);
                a = fadeIn_[i] + t * (fadeIn_[i + 1] - fadeIn_[i]);
                z = fadeOut_[i] + t * (fadeOut_[i + 1] - fadeOut_[i]);
            }
            for (int c = 0; c < 2; ++c) {
                const float tap1 = Tap(q, phi, c);
                const float wet = zone ? a * tap1 + z * Tap(q2, phi, c) : tap1;
                const float y = m_ * wet + (1.0f - m_) * x[c];
                ring_[2 * w_ + c] = x[c] + f_ * y;
                const float v = y * 32767.5f;
                pcm[2 * frame + c] = v > 32767.0f    ? 32767
                                     : v < -32768.0f ? -32768
                                                     : static_cast<std::int16_t>(v);
            }
            if (++w_ == kFrames) w_ = 0;
            e_ += r_;
            if (e_ > l_) e_ -= l_;
            if (e_ < 0.0f) e_ += l_;
        }
    }

  private:
    static constexpr int kFrames = 16384;

    static int Wrap(int q) { return q >= kFrames ? q - kFrames : q < 0 ? q + kFrames : q; }
    float Tap(int q, float phi, int c) const {
        const float p = ring_[2 * q + c];
        return p + phi * (ring_[2 * Wrap(q + 1) + c] - p);
    }

    float rateTarget_, mixTarget_, feedbackTarget_;
    float r_, m_, f_;
    int b_ = 0, x_ = 0;
    float d_ = 0, l_ = 0, e_ = 0;
    int w_ = 0;
    int countdown_ = 0;
    std::vector<float> ring_;
    float fadeIn_[1025], fadeOut_[1025];
};

// Pitch -100, Grain 2000, XFade 100, Feedback 20, Mix 80 at -18 and +18 dB, loaded and then
// reset as streaming starts: the 16-bit output follows the written-out arithmetic to the bit.
TEST(Transposer, SixteenBitLevelsFollowTheDocumentedArithmeticToTheBit) {
    const Settings settings{-100.0f, 2000.0f, 100.0f, 20.0f, 80.0f};
    const long frames = 2 * 44100;
    std::vector<float> mix = test::Interleave(test::Sine(frames, 220.0, 44100, 0.4),
                                              test::Sine(frames, 1250.0, 44100, 0.3));
    std::uint32_t seed = 5;
    for (float& v : mix) {
        seed = seed * 1664525u + 1013904223u;
        v += static_cast<float>(static_cast<std::int32_t>(seed)) * 1e-10f;
    }
    const std::vector<std::int16_t> source = test::ToPcm16(mix);
    for (const float levelL : {-18.0f, 0.0f, -7.0f}) {
        const float levelR = -levelL;
        SCOPED_TRACE(testing::Message() << "levels " << levelL << " / " << levelR << " dB");
        auto effect = Transposer(settings);
        ReferencePitchChanger reference(settings, effect->state().mix, effect->state().feedback);
        const dsp::FineLevelGainTable table;
        std::vector<std::int16_t> out = source;
        effect->Process(out.data(), static_cast<long>(out.size() * 2), {2, 2}, table.Gain(levelL),
                        table.Gain(levelR));
        std::vector<std::int16_t> expected = source;
        reference.Process(expected, levelL, levelR);
        EXPECT_EQ(effect->state().grain.resizeState, 0);
        long differing = 0, first = -1;
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (out[i] == expected[i]) continue;
            ++differing;
            if (first < 0) first = static_cast<long>(i / 2);
        }
        EXPECT_EQ(differing, 0) << "from frame " << first;
    }
}

}  // namespace
}  // namespace corvane::transposer
