/*
 * Measures the 2x and 4x half-band resampling pairs and the delay line template that comes with
 * them. Oversampled raises one input sample to the higher rate, passes each raised sample through
 * a callback and brings the results back down to one output. An identity callback therefore
 * exposes the pair's own response, and a recording one exposes the up-sampler alone. The bank
 * keeps filter history between calls, so each measurement starts from a fresh bank after Reset.
 */
#include "dsp/half_band_oversampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "test_support.h"

namespace corvane::dsp {
namespace {

constexpr double kRate = 48000.0;
// 10 Hz bins: every tone below lies on a whole number of cycles.
constexpr size_t kWindow = 4800;
// Samples skipped before measuring; this is well beyond the longest latency of 33, so the filters
// have filled.
constexpr size_t kSettle = 200;

// x through the factor's pair with nothing in between.
std::vector<float> ThroughPair(const std::vector<float>& x, int factor) {
    HalfBandOversampler bank;
    bank.Reset();
    std::vector<float> out;
    for (const float v : x) out.push_back(Oversampled(bank, factor, v, [](float s) { return s; }));
    return out;
}

// x raised to the factor's rate by the up-sampler alone.
std::vector<float> Upsampled(const std::vector<float>& x, int factor) {
    HalfBandOversampler bank;
    bank.Reset();
    std::vector<float> out;
    for (const float v : x) {
        // The callback runs factor times per input sample, so the result is factor times as long
        // as x. Its return value feeds the down-sampler, whose output is dropped here.
        Oversampled(bank, factor, v, [&](float s) {
            out.push_back(s);
            return s;
        });
    }
    return out;
}

std::vector<float> Impulse(size_t length) {
    std::vector<float> x(length, 0.0f);
    x[0] = 1.0f;
    return x;
}

std::vector<float> ToneAt(double hz, double rate, size_t length) {
    std::vector<float> x(length);
    for (size_t n = 0; n < length; ++n) {
        x[n] = static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * n / rate));
    }
    return x;
}

TEST(HalfBandOversampler, ImpulseAndDcThroughEitherPair) {
    struct Case {
        int factor;
        int latency;
        double dcGain;
    };
    for (const Case c : {Case{2, 27, 0.999986}, Case{4, 33, 0.999949}}) {
        const std::vector<float> y = ThroughPair(Impulse(80), c.factor);
        // The peak marks the latency in input samples, and equal values on both sides of it show a
        // symmetric response, which delays all frequencies alike.
        EXPECT_NEAR(y[c.latency], 0.965827, 1e-6) << c.factor;
        for (int side : {-1, 1}) {
            EXPECT_NEAR(y[c.latency + side], 0.0337, 1e-4) << c.factor;
            EXPECT_NEAR(y[c.latency + 2 * side], -0.0324, 1e-4) << c.factor;
            EXPECT_NEAR(y[c.latency + 3 * side], 0.0302, 1e-4) << c.factor;
        }
        // 300 samples of a constant far outlast the response, so the last output is the settled DC
        // gain.
        const std::vector<float> dc = ThroughPair(std::vector<float>(300, 1.0f), c.factor);
        EXPECT_NEAR(dc.back(), c.dcGain, 1e-6) << c.factor;
    }
    EXPECT_EQ(HalfBandOversampler::kLatency2x, 27);
    EXPECT_EQ(HalfBandOversampler::kLatency4x, 33);
}

TEST(HalfBandOversampler, StartsFromItsResetState) {
    HalfBandOversampler bank;
    bank.Reset();
    float e0, e1;
    bank.Upsample2x(1.0f, e0, e1);
    EXPECT_EQ(e0, 0.0f);
    EXPECT_EQ(e1, -0.000139853873f);
    for (int call = 1; call <= 14; ++call) {
        bank.Upsample2x(0.0f, e0, e1);
        // The first of the two outputs is the input delayed by 14 calls and otherwise unchanged;
        // the filter's work shows in the second, which responds from the first call.
        EXPECT_EQ(e0, call == 14 ? 1.0f : 0.0f) << call;
    }
    // A reset in the middle of a signal forgets it, Pending included.
    float o[4];
    bank.Upsample4x(0.7f, o[0], o[1], o[2], o[3]);
    bank.Reset();
    // The 0.7 from before the reset would show up here if any stage had kept it.
    bank.Upsample4x(1.0f, o[0], o[1], o[2], o[3]);
    EXPECT_EQ(o[0], 0.0f);
    EXPECT_EQ(o[1], 0.0f);
}

TEST(HalfBandOversampler, PassBandFlatToFourTenthsOfTheRate) {
    for (const int factor : {2, 4}) {
        for (const double hz : {100.0, 1000.0, 5000.0, 12000.0, 17000.0, 19200.0}) {
            // The highest tone, 19200 Hz, is 0.4 of 48000.
            const std::vector<float> y = ThroughPair(ToneAt(hz, kRate, kSettle + kWindow), factor);
            const double db =
                test::AmplitudeDb(test::ToneAmplitude(y, hz, kRate, kSettle, kWindow));
            EXPECT_NEAR(db, 0.0, 0.005) << factor << "x at " << hz << " Hz";
        }
    }
}

TEST(HalfBandOversampler, ImagesAndAliasesAtLeast73DbDown) {
    for (const int factor : {2, 4}) {
        const double high = kRate * factor;
        for (const double hz : {1000.0, 9000.0, 15000.0, 19200.0}) {
            const std::vector<float> up = Upsampled(ToneAt(hz, kRate, kSettle + kWindow), factor);
            // Both counts scale with the factor, so the window stays a tenth of a second and the
            // bins stay 10 Hz wide at the raised rate.
            const size_t first = kSettle * factor, count = kWindow * factor;
            const double wanted = test::ToneAmplitude(up, hz, high, first, count);
            std::vector<double> images{kRate - hz};
            // Doubling twice leaves three images below half the raised rate: a 1000 Hz tone at 4x
            // has them at 47000, 49000 and 95000 Hz.
            if (factor == 4) images = {kRate - hz, kRate + hz, 2 * kRate - hz};
            for (const double image : images) {
                const double level = test::ToneAmplitude(up, image, high, first, count);
                EXPECT_LT(test::AmplitudeDb(level / wanted), -73.0)
                    << factor << "x: image at " << image << " of " << hz;
            }
        }
        // A tone above 0.6 fs at the raised rate folds to below fs / 2 when brought down.
        for (const double hz : {28800.0, 33000.0, 40000.0, 47000.0, 60000.0, 90000.0}) {
            // At 2x the raised rate is 96000, so the 60000 and 90000 Hz tones cannot be
            // represented and are tried at 4x alone.
            if (hz >= high / 2) continue;
            HalfBandOversampler bank;
            bank.Reset();
            const std::vector<float> x = ToneAt(hz, high, (kSettle + kWindow) * factor);
            std::vector<float> y;
            for (size_t n = 0; n + factor <= x.size(); n += factor) {
                y.push_back(factor == 2 ? bank.Downsample2x(x[n], x[n + 1])
                                        : bank.Downsample4x(x[n], x[n + 1], x[n + 2], x[n + 3]));
            }
            double folded = std::fmod(hz, kRate);
            // 60000 Hz wraps to 12000 and stays there, while 90000 wraps to 42000, which mirrors
            // to 6000.
            if (folded > kRate / 2) folded = kRate - folded;
            const double level = test::ToneAmplitude(y, folded, kRate, kSettle, kWindow);
            // The tone went in with amplitude 1, so its level needs no reference, unlike the
            // images above.
            EXPECT_LT(test::AmplitudeDb(level), -73.0) << factor << "x: alias of " << hz;
        }
    }
}

TEST(FixedDelayLine, PushPopReturnsTheSampleGivenLengthCallsEarlier) {
    FixedDelayLine<27> line;
    line.Clear();
    for (int n = 0; n < 27; ++n) EXPECT_EQ(line.PushPop(static_cast<float>(n + 1)), 0.0f);
    // On the 28th call, n = 27, the first value pushed, 1, comes back.
    for (int n = 27; n < 100; ++n) {
        EXPECT_EQ(line.PushPop(static_cast<float>(n + 1)), static_cast<float>(n - 26));
    }
    line.Clear();
    // After 100 calls the line is partway through a round of 27, so Clear has to work from any
    // position, not just a fresh start.
    for (int n = 0; n < 27; ++n) EXPECT_EQ(line.PushPop(5.0f), 0.0f);
    EXPECT_EQ(line.PushPop(0.0f), 5.0f);
}

}  // namespace
}  // namespace corvane::dsp
