/*
 * Computes a one-pole coefficient from corner and sample rate.
 */
#include "one_pole_lpf.h"

#include <cmath>

namespace corvane::dsp {

float OnePoleLpfCoefficient(double cornerHz, double sampleRate, double twoPi) noexcept {
    const float a = static_cast<float>(1.0 - std::exp(-(cornerHz / sampleRate) * twoPi));
    // The negated test also catches NaN.
    if (!(a >= 0.0f)) return 0.0f;
    return a > 1.0f ? 1.0f : a;
}

}  // namespace corvane::dsp
