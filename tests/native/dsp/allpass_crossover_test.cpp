#include "dsp/allpass_crossover.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "dsp/crossover_reference.h"
#include "test_support.h"

namespace corvane::dsp {
namespace {

constexpr double kRate = 44100.0;
const float kPiOverRate = static_cast<float>(std::numbers::pi / kRate);

struct Bands {
    std::vector<float> low, high;
};

// x / 2 with the positive sign through the crossover.
Bands Split(const std::vector<float>& x, const CrossoverCoefficients& c) {
    CrossoverState state;
    Bands bands;
    for (const float v : x) {
        float low, high;
        // The step has a gain of 2 in a passband, so half the input yields bands of unit level.
        CrossoverStep(c, state, 0.5f * v, low, high);
        bands.low.push_back(low);
        bands.high.push_back(high);
    }
    return bands;
}

TEST(AllpassCrossover, DesignAt2000Hz) {
    const CrossoverCoefficients c = CrossoverDesign(2000.0f, kPiOverRate);
    // With t = tan(pi * 2000 / 44100) = 0.14345, a1 equals (t - 1) / (t + 1). For the doubled
    // angle, k1 is minus the cosine and k2 is (1 - s / 2) / (1 + s / 2), where the sine s is
    // 0.28111.
    EXPECT_NEAR(c.a1, -0.749096013, 1e-7);
    EXPECT_NEAR(c.k1, -0.959675227, 1e-7);
    EXPECT_NEAR(c.k2, 0.753531416, 1e-7);
}

TEST(AllpassCrossover, BandsAreButterworthAndPowerComplementary) {
    const CrossoverCoefficients c = CrossoverDesign(2000.0f, kPiOverRate);
    struct Row {
        double hz;
        double lowDb;
        double highDb;  // NaN: not checked
    };
    const double unchecked = std::numeric_limits<double>::quiet_NaN();
    // 441-frame windows: every tone lies on a whole number of cycles.
    const size_t first = 4410, count = 4410;
    // The levels are those of a third-order Butterworth low pass. At 4000 Hz the ratio of tangents
    // to 2000 Hz is 2.042, its sixth power 72.5, and 10 log10(73.5) gives 18.66 dB of loss.
    for (const Row row :
         {Row{2000, -3.0103, -3.0103}, Row{4000, -18.66, unchecked}, Row{1000, -0.065, unchecked},
          Row{300, unchecked, unchecked}, Row{9000, unchecked, unchecked}}) {
        // Measuring starts after 0.1 s, when the filter's start-up transient has died away.
        const Bands b = Split(test::Sine(first + count, row.hz, 44100, 1.0), c);
        const double low = test::ToneAmplitude(b.low, row.hz, kRate, first, count);
        const double high = test::ToneAmplitude(b.high, row.hz, kRate, first, count);
        if (!std::isnan(row.lowDb)) {
            EXPECT_NEAR(test::AmplitudeDb(low), row.lowDb, 0.005) << row.hz;
        }
        if (!std::isnan(row.highDb)) {
            EXPECT_NEAR(test::AmplitudeDb(high), row.highDb, 0.005) << row.hz;
        }
        // Holds at every tone, which is why rows without a level are still useful. At 2000 Hz each
        // band has an amplitude of 0.7071, so the squares add up to 0.5 + 0.5.
        EXPECT_NEAR(low * low + high * high, 1.0, 1e-4) << row.hz;
        std::vector<float> sum(b.low.size());
        for (size_t i = 0; i < sum.size(); ++i) sum[i] = b.low[i] + b.high[i];
        // The plain sum also keeps unit amplitude, which together with the power check means the
        // bands are a quarter cycle apart.
        EXPECT_NEAR(test::ToneAmplitude(sum, row.hz, kRate, first, count), 1.0, 1e-4) << row.hz;
    }
}

TEST(AllpassCrossover, ConstantInputSettlesAtMinusOneLowAndZeroHigh) {
    const CrossoverCoefficients c = CrossoverDesign(2000.0f, kPiOverRate);
    CrossoverState state;
    float low = 0, high = 0;
    // 20000 steps are about 0.45 s, ample for settling; -0.5 times the passband gain of 2 gives
    // -1.
    for (int i = 0; i < 20000; ++i) CrossoverStep(c, state, -0.5f, low, high);
    EXPECT_NEAR(low, -1.0f, 1e-5);
    EXPECT_NEAR(high, 0.0f, 1e-5);
}

// Designed as given wherever the design is stable; below about fs x 3.8856e-5 (k1 would round to
// -1), at 0 Hz, below 0 and for NaN at fs x 3.9e-5.
TEST(AllpassCrossover, DesignedAsGivenWhereverItIsStable) {
    for (const int rate : {8000, 44100, 192000, 352800, 384000}) {
        const float piOverRate = static_cast<float>(1.0 / rate * std::numbers::pi);
        for (const float hz : {40.0f, 60.0f, 76.8f, static_cast<float>(rate * 3.89e-5)}) {
            const CrossoverCoefficients c = CrossoverDesign(hz, piOverRate);
            const CrossoverCoefficients w = test::WrittenCrossover(hz, rate);
            EXPECT_EQ(c.a1, w.a1) << hz << " Hz at " << rate;
            EXPECT_EQ(c.k1, w.k1) << hz << " Hz at " << rate;
            EXPECT_EQ(c.k2, w.k2) << hz << " Hz at " << rate;
        }
        const CrossoverCoefficients lowest =
            test::WrittenCrossover(static_cast<float>(rate * 3.9e-5), rate);
        for (const float hz : {static_cast<float>(rate * 3.88e-5), 0.0f, -50.0f,
                               std::numeric_limits<float>::quiet_NaN()}) {
            const CrossoverCoefficients c = CrossoverDesign(hz, piOverRate);
            EXPECT_NEAR(c.k1, lowest.k1, 1e-7f) << hz << " Hz at " << rate;
            EXPECT_GT(c.k1, -1.0f) << hz << " Hz at " << rate;
        }
    }
}

// Frequencies far outside the page's range (a preset at a low rate, a stream, NaN) keep both
// allpasses stable: minutes of noise stay bounded.
TEST(AllpassCrossover, StaysStableForAnyFrequency) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float hz;
        float rate;
    };
    // The first two cases lie above half their rate: 6500 Hz against 5512.5 and 6000 Hz against
    // 4000.
    for (const Case k : {Case{6500, 11025}, Case{6000, 8000}, Case{1, 44100}, Case{0, 44100},
                         Case{-50, 44100}, Case{nan, 44100}, Case{inf, 44100}, Case{1e9f, 44100}}) {
        const CrossoverCoefficients c =
            CrossoverDesign(k.hz, static_cast<float>(std::numbers::pi / k.rate));
        for (const float coefficient : {c.a1, c.k1, c.k2}) {
            // Magnitudes below 1 keep the allpass poles inside the unit circle. A NaN coefficient
            // fails too, since it compares false.
            EXPECT_LT(std::fabs(coefficient), 1.0f) << k.hz << " Hz at " << k.rate;
        }
        CrossoverState state;
        std::uint32_t seed = 1;
        float peak = 0;
        for (long n = 0; n < 60L * 44100; ++n) {
            seed = seed * 1664525u + 1013904223u;
            // The seed wraps modulo 2^32 and is read as signed, so x stays within about 0.988 of
            // zero.
            const float x = static_cast<float>(static_cast<std::int32_t>(seed)) * 4.6e-10f;
            float low, high;
            CrossoverStep(c, state, -0.5f * x, low, high);
            peak = std::fmax(peak, std::fmax(std::fabs(low), std::fabs(high)));
        }
        EXPECT_LT(peak, 100.0f) << k.hz << " Hz at " << k.rate;
    }
}

}  // namespace
}  // namespace corvane::dsp
