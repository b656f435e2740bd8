// The reason for oversampling the waveshaper: a driven 7 kHz tone creates harmonics far above
// half the rate, which fold back at 1x and are filtered out at 2x and 4x.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "dsp/half_band_oversampler.h"
#include "dsp/shaper_lookup.h"
#include "dsp/shaper_tables.h"
#include "test_support.h"

namespace corvane::dsp {
namespace {

// Power outside the tone's harmonic bins relative to all power, over one second.
double PowerOffHarmonicsDb(int factor) {
    constexpr int kRate = 44100;
    constexpr double kHz = 7000.0;
    const ShaperGainTable table;
    const ShaperLookup shaper(table.Curve(ShaperCurve::kOddEven));
    HalfBandOversampler bank;
    bank.Reset();
    const std::vector<float> x = test::Sine(kRate + 1000, kHz, kRate, 0.9);
    std::vector<float> y;
    for (const float v : x) {
        y.push_back(Oversampled(bank, factor, v, [&](float s) { return s * shaper.Gain(s); }));
    }
    const size_t first = 1000, count = kRate;
    double total = 0, mean = 0;
    for (size_t n = first; n < first + count; ++n) {
        total += static_cast<double>(y[n]) * y[n];
        mean += y[n];
    }
    mean /= count;
    total /= count;
    double harmonic = mean * mean;
    for (double hz = kHz; hz < kRate / 2.0; hz += kHz) {
        const double a = test::ToneAmplitude(y, hz, kRate, first, count);
        harmonic += a * a / 2.0;
    }
    return 10.0 * std::log10((total - harmonic) / total);
}

TEST(OversampledShaper, FoldedHarmonicsFallWithTheFactor) {
    EXPECT_NEAR(PowerOffHarmonicsDb(1), -15.0, 2.0);
    EXPECT_LE(PowerOffHarmonicsDb(2), -75.0);
    EXPECT_LE(PowerOffHarmonicsDb(4), -90.0);
}

}  // namespace
}  // namespace corvane::dsp
