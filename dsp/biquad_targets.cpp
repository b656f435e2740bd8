#include "dsp/biquad_targets.h"

#include <cmath>
#include <limits>

#include "dsp/design_range.h"
#include "dsp/filter_response.h"

namespace corvane::dsp {

namespace {

BiquadTargetValues Design(double fc, float q, int fs) noexcept {
    const double w = fc * 6.283185308 / fs;
    const double s = std::sinh(1.0 / (2.0 * q));
    return {static_cast<float>(s * std::sin(w)), static_cast<float>(std::cos(w))};
}

bool HasStablePoles(BiquadTargetValues t) noexcept {
    return HasStablePoles(FilterCoefficients(FilterResponse::kCutBand, t.alpha, t.cosine));
}

}  // namespace

BiquadTargetValues BiquadTargets(float cutoffHz, float q, int sampleRate) noexcept {
    // 0 Hz is the design's own limit, not a filter: the identity, or silence (filter_response.h).
    if (cutoffHz == 0.0f) return {0.0f, 1.0f};
    const int fs = DesignRate(sampleRate);
    const double lo = fs * kLowestStableCutoffPerRate;
    const double hi = fs * kHighestCutoffPerRate;
    double fc = cutoffHz;
    if (!(fc >= 0.0)) {
        fc = lo;
    } else if (fc > hi) {
        fc = hi;
    }
    float resonance = q;
    if (!(resonance >= kLowestQ)) {
        resonance = kLowestQ;
    } else if (resonance > kHighestQ) {
        resonance = kHighestQ;
    }
    const BiquadTargetValues design = Design(fc, resonance, fs);
    return HasStablePoles(design) ? design : Design(lo, resonance, fs);
}

std::int32_t SmoothingPeriod(float smoothing) noexcept {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    if (!(smoothing >= 1.0f)) return 0;
    // The bound is 2^31, since a float cannot hold 2^31 - 1; converting anything from there up
    // would be undefined.
    if (!(smoothing < 2147483648.0f)) return kMax;
    return static_cast<std::int32_t>(smoothing);
}

}  // namespace corvane::dsp
