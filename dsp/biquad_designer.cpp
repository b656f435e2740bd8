/*
 * Designs high-pass biquads from a cutoff and a Q. SetRate stores what depends on the sample rate,
 * and HighPass reads it, so a rate change needs SetRate before the next design.
 */
#include "dsp/biquad_designer.h"

#include <cmath>

#include "dsp/biquad_targets.h"
#include "dsp/design_range.h"

namespace corvane::dsp {
namespace {

constexpr double kLowestCutoffHz = 1.0;

template <class T>
T Held(T value, T lowest, T highest) noexcept {
    // The negated test makes NaN come out as the lowest value.
    if (!(value >= lowest)) return lowest;
    return value > highest ? highest : value;
}

}  // namespace

void BiquadDesigner::SetRate(float sampleRate) noexcept {
    twoPiOverRate_ = static_cast<float>(1.0 / sampleRate * 2.0 * 3.141592653589793);
    highestCutoff_ = static_cast<float>(sampleRate * kHighestCutoffPerRate);
}

BiquadDesign BiquadDesigner::HighPass(float cutoffHz, float q) const noexcept {
    const double f = Held<double>(cutoffHz, kLowestCutoffHz, highestCutoff_);
    const double resonance = Held(q, kLowestQ, kHighestQ);
    const double w = f * twoPiOverRate_;
    const double sinW = std::sin(w);
    const double cosW = std::cos(w);
    const double alpha = std::sinh(1.0 / (2.0 * resonance)) * sinW;
    const double d = 1.0 / (1.0 + alpha);
    // With cosW = 0 and alpha = 0.5, d is 2/3 and the result is {1/3, -2/3, 1/3, 0, 1/3}; the
    // first three sum to zero, which blocks 0 Hz.
    const double b0 = (1.0 + cosW) * d * 0.5;
    return {b0, -(1.0 + cosW) * d, b0, -2.0 * cosW * d, (1.0 - alpha) * d};
}

}  // namespace corvane::dsp
