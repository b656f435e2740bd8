/*
 * Holds the cut-off in range, then derives the three design values from one float angle.
 */
#include "dsp/butterworth_cut_below.h"

#include <cmath>

#include "dsp/design_range.h"

namespace corvane::dsp {

ButterworthDesign ButterworthCutBelow(float cutoffHz, int sampleRate) noexcept {
    const int fs = DesignRate(sampleRate);
    const double lo = fs * kLowestCutoffPerRate;
    const float hi = static_cast<float>(fs * kHighestCutoffPerRate);
    float f = cutoffHz;
    if (!(f >= lo)) {
        f = static_cast<float>(lo);
    } else if (f > hi) {
        f = hi;
    }
    const float w = static_cast<float>(f * 6.283185307179586 / fs);
    // The rounded w is widened again: the sine and cosine are taken in double.
    const double s = std::sin(static_cast<double>(w)) / std::sqrt(2.0);
    // The held cut-off keeps w between 0 and pi, so s is positive and beta stays below 0.5;
    // doubled by the gain, the y2 feedback stays below 1.
    const double beta = 0.5 * (1.0 - s) / (1.0 + s);
    const double gamma = (0.5 + beta) * std::cos(static_cast<double>(w));
    // At a quarter of the rate the cosine is 0: beta is 0.0858, gamma 0 and alpha 0.1464.
    const double alpha = (0.5 + beta + gamma) * 0.25;
    return {static_cast<float>(alpha), static_cast<float>(beta), static_cast<float>(gamma)};
}

}  // namespace corvane::dsp
