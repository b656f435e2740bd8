/*
 * Drives the limiter with whole signals and checks its output peak, its meters and how it copes
 * with NaN and infinite values. Limiter builds a fresh instance from three settings, a test
 * processes a buffer in place, and the checks then read that buffer or the published values.
 * Levels are in decibels against 1.0, so a ceiling of -10 dB is 0.316. Peak checks that need a
 * settled gain leave out the first frames of the run.
 */
#include "limiter_dsp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "dsp/block_time_coef.h"
#include "dynamics_test_support.h"

namespace corvane::limiter {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

std::unique_ptr<LimiterDsp> Limiter(float ceilingDb, float volumeDb, float releaseMs) {
    auto l = std::make_unique<LimiterDsp>();
    l->controls().SetCeiling(ceilingDb);
    l->controls().SetVolume(volumeDb);
    l->controls().SetRelease(releaseMs);
    return l;
}

TEST(Limiter, NeverAboveTheVolumeOnRandomAudio) {
    for (const float volumeDb : {0.0f, -3.0f}) {
        auto l = Limiter(-12.0f, volumeDb, 50.0f);
        // Noise whose level jumps every 3000 frames.
        std::vector<float> x = test::Noise(2 * 100000, 1.0f, 9);
        // i counts interleaved samples, so 6000 of them are 3000 stereo frames. The factor runs
        // 0.2, 0.4, 0.6, 0.8, 1.0 and starts over, giving both small rises and one steep drop.
        for (size_t i = 0; i < x.size(); ++i) x[i] *= static_cast<float>(1 + (i / 6000) % 5) / 5;
        test::ProcessFloat(*l, x, 2, 1000);
        const double v = std::pow(10.0, volumeDb / 20.0);
        EXPECT_LE(test::PeakFrom(x, 2, 0), v * (1 + 2e-6)) << volumeDb;
        // Without a lower bound, a limiter that merely turned everything down would pass. Loud
        // passages must still come out at the volume, which is 0.708 for -3 dB.
        EXPECT_GT(test::PeakFrom(x, 2, 0), v * 0.99) << volumeDb;
    }
}

TEST(Limiter, SameOutputForEveryBufferSplit) {
    const std::vector<float> source =
        test::Interleave(test::Sine(6000, 440.0, 44100, 0.9), test::Sine(6000, 1500.0, 44100, 0.2));
    auto make = [] { return Limiter(-10.0f, 0.0f, 10.0f); };
    // The generic pointer lets one lambda serve both sample types; sizeof gives the layout 2 or 4
    // bytes per sample.
    auto run = [](LimiterDsp& l, auto* data, long bytes) {
        l.Process(data, bytes, dsp::PcmLayout{2, static_cast<int>(sizeof(*data))}, 1.0, 1.0);
    };
    test::ExpectSameOutputForEverySplit<std::int16_t>(source, make, run);
    test::ExpectSameOutputForEverySplit<float>(source, make, run);
}

TEST(Limiter, MetersAfterResetSilenceAndAFullScaleSine) {
    auto l = Limiter(-10.0f, 0.0f, 10.0f);
    // After a reset: envelope 0 (minus infinity, the floor) and gain 1, 10 dB below V / C.
    EXPECT_EQ(l->InputLevel(), 0);
    EXPECT_EQ(l->Attenuation(), 30);
    std::vector<float> x = test::Square(44100, 2, 1.0f);
    test::ProcessFloat(*l, x, 2);
    EXPECT_EQ(l->InputLevel(), 40);
    // 10 dB above the ceiling: 10 dB of attenuation.
    EXPECT_EQ(l->Attenuation(), 30);
    EXPECT_EQ(l->published().state.Load(), 1);
    std::vector<float> silence(2 * 44100, 0.0f);
    test::ProcessFloat(*l, silence, 2);
    EXPECT_EQ(l->Attenuation(), 40);
    EXPECT_EQ(l->published().state.Load(), 0);
}

TEST(Limiter, LoudVolumeClipsSixteenBitButNotFloat) {
    auto l = Limiter(-10.0f, 6.0f, 10.0f);
    std::vector<float> f = test::Square(8000, 2, 0.9f);
    test::ProcessFloat(*l, f, 2);
    EXPECT_NEAR(test::PeakFrom(f, 2, 4000), 1.9952623, 1e-5);
    l->Reset();
    std::vector<std::int16_t> s = test::ToPcm16(test::Square(8000, 2, 0.9f));
    l->Process(s.data(), static_cast<long>(s.size() * 2), dsp::PcmLayout{2, 2}, 1.0, 1.0);
    // The input 0.9 is above the ceiling, so the settled square swings to about 1.995 either way
    // and each 16-bit sample must sit on a rail.
    for (size_t i = 2 * 4000; i < s.size(); ++i) ASSERT_TRUE(s[i] == 32767 || s[i] == -32768);
}

// Mends: a NaN release from a stream gives coefficient 1 (the envelope follows the peaks
// instead of staying NaN and the limiting gone); r follows the connected rate.
TEST(Limiter, NaNReleaseStillLimitsAndReleaseFollowsTheRate) {
    auto l = Limiter(-10.0f, 0.0f, kNaN);
    std::vector<float> x = test::Square(44100, 2, 0.9f);
    test::ProcessFloat(*l, x, 2);
    EXPECT_NEAR(test::PeakFrom(x, 2, 30000), 1.0, 2e-6);
    l->controls().SetRelease(10.0f);
    // Prepare comes after SetRelease on purpose: the coefficient has to be recomputed from the
    // stored 10 ms, not only when the setter runs.
    l->Prepare(96000);
    EXPECT_EQ(l->controls().release.Load(), dsp::BlockTimeCoef(10.0, 187));
}

TEST(Limiter, InfiniteInputSampleLeavesTheEnvelopeFinite) {
    auto l = Limiter(-10.0f, 0.0f, 100.0f);
    std::vector<float> x = test::Square(44100, 2, 0.9f);
    // Right sample of frame 3000. The peak check starts at frame 30000, so it leaves this sample
    // out and allows 27000 frames for recovery.
    x[2 * 3000 + 1] = std::numeric_limits<float>::infinity();
    test::ProcessFloat(*l, x, 2);
    EXPECT_TRUE(std::isfinite(l->published().envelopeB.Load()));
    EXPECT_NEAR(test::PeakFrom(x, 2, 30000), 1.0, 2e-6);
}

}  // namespace
}  // namespace corvane::limiter
