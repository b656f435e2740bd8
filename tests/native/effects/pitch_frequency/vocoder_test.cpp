/*
 * Tests a stereo vocoder that shapes the bands of a carrier with those of a modulator. The
 * Modulator control assigns the roles: at 0 the left channel modulates the right, at 100 the
 * reverse, and at 50 both roles get the same mix. Audio is gathered in blocks of 1024 frames and
 * comes out 2048 frames late, and the band gains move once per block towards their targets.
 * Gathered audio and gains are state between Process calls, so a test that needs a clean start
 * calls Reset. Mono input skips all this and is just scaled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "test_support.h"
#include "vocoder_dsp.h"

namespace corvane::vocoder {
namespace {

using test::RunBuffer;

constexpr int kRate = 44100;

std::vector<float> Noise(long samples, std::uint32_t seed, float amplitude = 0.5f) {
    std::vector<float> out(samples);
    for (auto& v : out) {
        seed = seed * 1664525u + 1013904223u;
        // The signed cast turns the upper half of the seed range negative, so dividing by 2^31
        // gives values from -1 to 1 before the amplitude. Equal seeds give equal noise; two
        // channels need different ones.
        v = amplitude * static_cast<float>(static_cast<std::int32_t>(seed)) / 2147483648.0f;
    }
    return out;
}

std::unique_ptr<VocoderDsp> Vocoder(float modulator, float articulation, float mix) {
    auto effect = std::make_unique<VocoderDsp>();
    effect->controls().SetModulator(modulator);
    effect->controls().SetArticulation(articulation);
    effect->controls().SetMix(mix);
    effect->Prepare(kRate);
    effect->Reset();
    return effect;
}

TEST(Vocoder, MixZeroPassesTheCarrierTwoFramesOfHalfLate) {
    constexpr long kFrames = 6 * 2048;
    const std::vector<float> left = Noise(kFrames, 1);
    const std::vector<float> right = Noise(kFrames, 2);
    auto effect = Vocoder(0.0f, 50.0f, 0.0f);
    std::vector<float> buffer = test::Interleave(left, right);
    RunBuffer(*effect, buffer);
    for (long i = 0; i < kFrames; ++i) {
        // At Modulator 0 the right channel is the carrier, and it goes to both outputs.
        ASSERT_EQ(buffer[2 * i], buffer[2 * i + 1]) << i;
        if (i < 1024) {
            ASSERT_EQ(buffer[2 * i], 0.0f) << i;
        } else if (i >= 2048) {
            // The right input returns up to small rounding errors. Between 1024 and 2047 nothing
            // but the match of the two channels is checked.
            ASSERT_NEAR(buffer[2 * i], right[i - 2048], 2e-6f) << i;
        }
    }

    // A discontinuity empties the frames: silence again for 1024 frames, then the delay.
    effect->Reset();
    std::vector<float> again = test::Interleave(left, right);
    RunBuffer(*effect, again);
    EXPECT_EQ(again, buffer);
}

TEST(Vocoder, EqualModulatorAndCarrierRaiseEveryBandByArticulation) {
    // Modulator 50 gives both roles the signal (L + R) / 2, so the target gain of a band is 1.
    auto effect = Vocoder(50.0f, 50.0f, 100.0f);
    const std::vector<float> left = Noise(1024 * 8, 3);
    const std::vector<float> right = Noise(1024 * 8, 4);
    std::vector<float> buffer = test::Interleave(left, right);
    // One completed pair per 1024 frames: the gains of a steady band go 0.5, 0.75, 0.875, ...
    float expected = 0.0f;
    for (int pair = 0; pair < 8; ++pair) {
        // 2048 samples are 1024 stereo frames, so a call completes exactly one pair and the gains
        // can be read between two updates.
        std::vector<float> chunk(buffer.begin() + pair * 2048, buffer.begin() + (pair + 1) * 2048);
        RunBuffer(*effect, chunk);
        // Articulation 50 keeps half of the old gain and adds half of the target. After n pairs
        // that is 1 - 2^-n, which a float holds exactly, so the gains can be compared without a
        // tolerance; the eighth pair reaches 0.996.
        expected = 0.5f * expected + 0.5f;
        for (int b = 0; b < kBandCount; ++b) {
            ASSERT_EQ(effect->bandGains()[b], expected) << "pair " << pair << " band " << b;
        }
        std::copy(chunk.begin(), chunk.end(), buffer.begin() + pair * 2048);
    }
    // By then the output is (L + R) / 2, 2048 frames late, within the last gains' shortfall.
    for (long i = 7 * 1024; i < 8 * 1024; ++i) {
        const float mid = (left[i - 2048] + right[i - 2048]) / 2;
        ASSERT_NEAR(buffer[2 * i], mid, 0.02f) << i;
    }
}

TEST(Vocoder, SilentCarrierUnderALowModulatorStaysFiniteAndNearlySilent) {
    // The carrier (right) carries only the denormal offset; its band-0 energy is subnormal.
    auto effect = Vocoder(0.0f, 100.0f, 100.0f);
    const std::vector<float> left = test::Sine(4 * 2048, 30.0, kRate, 1e-3);
    // The 30 Hz sine puts its energy at the bottom of the spectrum, so the lowest band meets a
    // clear modulator and an almost empty carrier, where a ratio of the two could overflow.
    std::vector<float> buffer = test::Interleave(left, std::vector<float>(left.size(), 0.0f));
    RunBuffer(*effect, buffer);
    for (const float y : buffer) ASSERT_TRUE(std::isfinite(y));
    EXPECT_LT(test::MaxAbs(buffer), 1e-20);
    for (const float g : effect->bandGains()) EXPECT_TRUE(std::isfinite(g));
}

TEST(Vocoder, ModulatorHundredSwapsTheRoles) {
    const std::vector<float> a = Noise(3 * 2048, 5);
    const std::vector<float> b = test::Sine(3 * 2048, 440.0, kRate, 0.3);
    auto leftModulates = Vocoder(0.0f, 80.0f, 100.0f);
    auto rightModulates = Vocoder(100.0f, 80.0f, 100.0f);
    std::vector<float> first = test::Interleave(a, b);
    std::vector<float> second = test::Interleave(b, a);
    RunBuffer(*leftModulates, first);
    RunBuffer(*rightModulates, second);
    // Swapping the channels and the roles together leaves modulator and carrier as they were.
    // Exact equality also asks that both ends of the control round alike.
    EXPECT_EQ(first, second);
}

TEST(Vocoder, EverySplitGivesTheSameOutput) {
    const std::vector<float> source = test::Interleave(Noise(5000, 8), Noise(5000, 9));
    // 5000 = 4 x 1024 + 904, so the run ends inside a block and the output must not depend on how
    // that block was filled.
    test::ExpectSameOutputForEverySplit<std::int16_t>(
        source, [] { return Vocoder(30.0f, 40.0f, 70.0f); },
        [](VocoderDsp& effect, std::int16_t* data, long bytes) {
            effect.Process(data, bytes, dsp::PcmLayout{2, 2}, 1.0, 1.0);
        });
}

TEST(Vocoder, MonoIsOnlyScaledAtOnce) {
    auto effect = Vocoder(0.0f, 50.0f, 100.0f);
    std::vector<std::int16_t> buffer{32767, -32768, 1000, -1, 0};
    // No 2048-frame delay here: the first sample comes out first. The second gain is 0.0 and would
    // silence the buffer if mono used it. -32768 becomes -32767.5 and is cut to -32767.
    RunBuffer(*effect, buffer, 1, 1.0, 0.0);
    // trunc(s x 32767.5 / 32768); the offset keeps 0 at 0.
    EXPECT_EQ(buffer, (std::vector<std::int16_t>{32766, -32767, 999, 0, 0}));
}

TEST(Vocoder, NonFiniteFactorsCountAsTheConstructorValues) {
    const float nan = std::nanf("");
    const std::vector<float> source = test::Interleave(Noise(3 * 2048, 10), Noise(3 * 2048, 11));
    auto reference = Vocoder(0.0f, 50.0f, 100.0f);
    // The three NaN settings have to act like 0, 50 and 100. A NaN that reached the output would
    // fail the comparison, since it is not equal even to itself.
    auto damaged = Vocoder(nan, nan, nan);
    std::vector<float> expected = source;
    std::vector<float> actual = source;
    RunBuffer(*reference, expected);
    RunBuffer(*damaged, actual);
    EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace corvane::vocoder
