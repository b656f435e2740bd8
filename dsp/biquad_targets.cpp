/*
 * Holds cut-off and Q in range before any trigonometry, works in double and rounds to float only
 * on return; the period conversion stands apart from this.
 */
#include "dsp/biquad_targets.h"

#include <cmath>
#include <limits>

#include "dsp/design_range.h"

namespace corvane::dsp {

BiquadTargetValues BiquadTargets(float cutoffHz, float q, int sampleRate) noexcept {
    const int fs = DesignRate(sampleRate);
    const double lo = fs * kLowestCutoffPerRate;
    const double hi = fs * kHighestCutoffPerRate;
    double fc = cutoffHz;
    // Written as a negated comparison because NaN fails every comparison and so lands on the lower
    // end.
    if (!(fc >= lo)) {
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
    const double w = fc * 6.283185308 / fs;
    const double s = std::sinh(1.0 / (2.0 * resonance));
    return {static_cast<float>(s * std::sin(w)), static_cast<float>(std::cos(w))};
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
