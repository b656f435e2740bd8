#include "compressor_dsp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "dsp/block_time_coef.h"
#include "dynamics_test_support.h"

namespace corvane::compressor {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

std::unique_ptr<CompressorDsp> Compressor(float thresholdDb, float ratio, float attackMs,
                                          float releaseMs, float gainDb = 0.0f) {
    auto c = std::make_unique<CompressorDsp>();
    CompressorControls& controls = c->controls();
    controls.SetThreshold(thresholdDb);
    controls.SetRatio(ratio);
    controls.SetAttack(attackMs);
    controls.SetRelease(releaseMs);
    controls.SetGain(gainDb);
    return c;
}

// Full-scale square in, peak out once the envelope has settled.
double SettledPeak(CompressorDsp& c, float amplitude = 1.0f) {
    std::vector<float> x = test::Square(44100, 2, amplitude);
    test::ProcessFloat(c, x, 2);
    return test::PeakFrom(x, 2, 30000);
}

TEST(Compressor, FreshCompressorIsAPure512FrameDelayIn16Bit) {
    // Until a setter runs the threshold is 0 dB and the ratio 1: no compression.
    for (const int channels : {1, 2}) {
        auto c = std::make_unique<CompressorDsp>();
        const std::vector<float> source = test::Noise(channels * 6000L, 0.9f, 3);
        const std::vector<std::int16_t> input = test::ToPcm16(source);
        std::vector<std::int16_t> x = input;
        c->Process(x.data(), static_cast<long>(x.size() * 2), dsp::PcmLayout{channels, 2}, 1.0,
                   1.0);
        for (long i = 0; i < channels * 512L; ++i) ASSERT_EQ(x[i], 0) << i;
        for (size_t i = channels * 512; i < x.size(); ++i) {
            ASSERT_NEAR(x[i], input[i - channels * 512], 1) << channels << " " << i;
        }
    }
}

TEST(Compressor, SameOutputForEveryBufferSplit) {
    const std::vector<float> source =
        test::Interleave(test::Sine(6000, 440.0, 44100, 0.8), test::Sine(6000, 97.0, 44100, 0.3));
    auto make = [] { return Compressor(-20.0f, 4.0f, 10.0f, 100.0f, 6.0f); };
    auto run = [](CompressorDsp& c, auto* data, long bytes) {
        c.Process(data, bytes, dsp::PcmLayout{2, static_cast<int>(sizeof(*data))}, 1.0, 1.0);
    };
    test::ExpectSameOutputForEverySplit<std::int16_t>(source, make, run);
    test::ExpectSameOutputForEverySplit<float>(source, make, run);
}

TEST(Compressor, StateAndGainFollowTheEnvelopeAgainstTheThreshold) {
    // Ratio 1 leaves the gain at 1 but still raises state 2 above the threshold.
    auto unity = Compressor(-20.0f, 1.0f, 0.0f, 0.0f);
    EXPECT_NEAR(SettledPeak(*unity), 1.0, 1e-5);
    EXPECT_EQ(unity->published().state.Load(), 2);
    EXPECT_NEAR(unity->InputLevel(), 40.0f, 1e-4f);
    // Below the threshold: gain 1, state 0, full attenuation bar.
    auto quiet = Compressor(-20.0f, 10.0f, 0.0f, 0.0f);
    EXPECT_NEAR(SettledPeak(*quiet, 0.05f), 0.05, 1e-6);
    EXPECT_EQ(quiet->published().state.Load(), 0);
    EXPECT_FLOAT_EQ(quiet->Attenuation(), 40.0f);
    // Silence after compression: the envelopes decay, the gains return to 1, the state to 0.
    auto c = Compressor(-20.0f, 10.0f, 0.0f, 10.0f);
    SettledPeak(*c);
    EXPECT_LT(c->Attenuation(), 25.0f);
    std::vector<float> silence(2 * 44100, 0.0f);
    test::ProcessFloat(*c, silence, 2);
    EXPECT_EQ(c->published().state.Load(), 0);
    EXPECT_FLOAT_EQ(c->Attenuation(), 40.0f);
    // After a reset the input reading is minus infinity, the attenuation bar full.
    c->Reset();
    EXPECT_EQ(c->InputLevel(), -std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(c->Attenuation(), 40.0f);
}

TEST(Compressor, SixteenBitFullScaleWithMostGainClipsRatherThanWraps) {
    auto c = Compressor(0.0f, 1.0f, 0.0f, 0.0f, 36.0f);
    std::vector<std::int16_t> x(2 * 4000);
    for (size_t i = 0; i < x.size(); ++i) x[i] = (i / 200) % 2 ? -32768 : 32767;
    c->Process(x.data(), static_cast<long>(x.size() * 2), dsp::PcmLayout{2, 2}, 7.94, 7.94);
    for (size_t i = 2 * 600; i < x.size(); ++i) {
        ASSERT_TRUE(x[i] == 32767 || x[i] == -32768) << i;
    }
}

// Mend: a NaN time from a stream gives coefficient 1, so the envelope still follows.
TEST(Compressor, NaNAttackOrReleaseStillCompresses) {
    auto c = Compressor(-20.0f, 10.0f, kNaN, kNaN);
    EXPECT_EQ(c->controls().attack.Load(), 1.0);
    EXPECT_NEAR(SettledPeak(*c), 0.12589254, 1e-5);
}

// Mend: Ratio 0 or below 1 (the page's floor) is taken as 1; the stored value is the filter's.
TEST(Compressor, RatioBelowOneIsTakenAsOne) {
    for (const float ratio : {0.0f, 0.5f, -3.0f, kNaN}) {
        auto c = Compressor(-20.0f, ratio, 0.0f, 0.0f);
        EXPECT_NEAR(SettledPeak(*c), 1.0, 1e-5) << ratio;
    }
}

// Mend: the coefficients follow the connected rate from the times last set.
TEST(Compressor, CoefficientsFollowTheStreamRate) {
    auto c = Compressor(-20.0f, 10.0f, 10.0f, 30.0f);
    c->Prepare(96000);
    EXPECT_EQ(c->controls().attack.Load(), dsp::BlockTimeCoef(10.0, 187));
    EXPECT_EQ(c->controls().release.Load(), dsp::BlockTimeCoef(30.0, 187));
    c->Prepare(500);
    EXPECT_EQ(c->controls().attack.Load(), 1.0);
}

// A non-finite float sample enters no block peak: the envelope and the meters stay finite and
// the compressor goes on compressing.
TEST(Compressor, InfiniteInputSampleLeavesTheEnvelopeFinite) {
    auto c = Compressor(-20.0f, 10.0f, 0.0f, 100.0f);
    std::vector<float> x = test::Square(44100, 2, 1.0f);
    x[2 * 3000] = std::numeric_limits<float>::infinity();
    x[2 * 3001 + 1] = -std::numeric_limits<float>::infinity();
    x[2 * 3002] = kNaN;
    test::ProcessFloat(*c, x, 2);
    EXPECT_TRUE(std::isfinite(c->published().envelopeB.Load()));
    EXPECT_NEAR(test::PeakFrom(x, 2, 30000), 0.12589254, 1e-5);
}

}  // namespace
}  // namespace corvane::compressor
