/*
 * Measures the four biquad responses by their gain in dB at chosen frequencies. Design turns
 * cut-off, Q and rate into an alpha and a cosine, which the chosen response turns into
 * coefficients, and ResponseGainDb evaluates those without filtering any signal. The names say
 * what is removed: kCutBelow is the high-pass, kCutAbove the low-pass.
 */
#include "dsp/filter_response.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dsp/biquad_targets.h"

namespace corvane::dsp {
namespace {

constexpr int kRate = 44100;

BiquadCoefficients Design(FilterResponse response, float hz, float q, int rate = kRate) {
    const BiquadTargetValues t = BiquadTargets(hz, q, rate);
    return FilterCoefficients(response, t.alpha, t.cosine);
}

// Q at which the high- and low-pass are 3 dB down at the cut-off: 2 sinh(1 / (2Q)) = sqrt(2).
const float kThreeDbQ = static_cast<float>(0.5 / std::asinh(1.0 / std::sqrt(2.0)));

TEST(FilterResponse, GainAtDesignPoints) {
    struct Row {
        FilterResponse response;
        float cutoffHz;
        float q;
        double probeHz;
        double lowDb;
        double highDb;
    };
    using enum FilterResponse;
    // The low-pass at ten times its cut-off gets a wider range than the high-pass at a tenth,
    // because a bilinear low-pass falls faster than 12 dB per octave on its way to a zero at half
    // the rate. The notch's lower bound of -400 dB also demands a finite result, which the plain
    // logarithm of an exact zero would not give.
    const Row rows[] = {
        {kCutBelow, 1000, kThreeDbQ, 1000, -3.02, -3.00},  // -3 dB point
        {kCutBelow, 1000, kThreeDbQ, 10000, -0.05, 0.05},  // pass band
        {kCutBelow, 1000, kThreeDbQ, 100, -41.0, -39.0},   // 12 dB per octave
        {kCutBelow, 1000, 4.0f, 1000, 11.5, 12.5},         // resonance peak near 20 log10(Q)
        {kCutAbove, 1000, kThreeDbQ, 1000, -3.02, -3.00},
        {kCutAbove, 1000, kThreeDbQ, 100, -0.05, 0.05},
        {kCutAbove, 1000, kThreeDbQ, 10000, -60.0, -40.0},
        {kKeepBand, 1000, 2.0f, 1000, -0.01, 0.01},  // 0 dB at the centre
        {kKeepBand, 1000, 20.0f, 1000, -0.01, 0.01},
        {kKeepBand, 1000, 20.0f, 4000, -60.0, -30.0},
        {kKeepBand, 1000, 20.0f, 250, -60.0, -30.0},
        {kCutBand, 1000, 2.0f, 1000, -400.0, -80.0},  // notch depth
        {kCutBand, 1000, 2.0f, 10000, -0.05, 0.05},
        {kCutBand, 1000, 2.0f, 100, -0.05, 0.05},
    };
    for (const auto& row : rows) {
        const double db =
            ResponseGainDb(Design(row.response, row.cutoffHz, row.q), row.probeHz, kRate);
        EXPECT_GE(db, row.lowDb) << int(row.response) << " at " << row.probeHz << " Hz";
        EXPECT_LE(db, row.highDb) << int(row.response) << " at " << row.probeHz << " Hz";
    }
}

TEST(FilterResponse, ResonanceAtTheCutOffFollowsQ) {
    for (const float q : {0.5f, 1.0f, 2.0f, 10.0f}) {
        // The gain at the cut-off is 1 / (2 sinh(1 / (2Q))), close to Q itself once Q is large. Q
        // 10 gives 19.996 dB, but Q 1 gives -0.36 dB rather than 0.
        const double expected = -20.0 * std::log10(2.0 * std::sinh(1.0 / (2.0 * q)));
        for (const auto response : {FilterResponse::kCutBelow, FilterResponse::kCutAbove}) {
            EXPECT_NEAR(ResponseGainDb(Design(response, 2500, q), 2500, kRate), expected, 0.01)
                << "Q " << q;
        }
    }
}

TEST(FilterResponse, BandPassAndBandRejectArePowerComplementary) {
    for (const float q : {0.5f, 2.0f, 20.0f}) {
        for (const double hz : {50.0, 700.0, 1000.0, 1400.0, 15000.0}) {
            const double pass =
                ResponseGainDb(Design(FilterResponse::kKeepBand, 1000, q), hz, kRate);
            const double reject =
                ResponseGainDb(Design(FilterResponse::kCutBand, 1000, q), hz, kRate);
            // Dividing dB by 10 gives power, and the two powers add up to 1: at a band edge 0.5 +
            // 0.5, at the centre 1 + 0.
            EXPECT_NEAR(std::pow(10.0, pass / 10) + std::pow(10.0, reject / 10), 1.0, 1e-4)
                << "Q " << q << " at " << hz << " Hz";
        }
    }
}

}  // namespace
}  // namespace corvane::dsp
