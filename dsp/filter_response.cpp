/*
 * Evaluates the filter's transfer function at one point of the unit circle and returns its
 * magnitude in decibels.
 */
#include "dsp/filter_response.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace corvane::dsp {

double ResponseGainDb(const BiquadCoefficients& c, double hz, int sampleRate) noexcept {
    const std::complex<double> z1 = std::polar(1.0, -2.0 * std::numbers::pi * hz / sampleRate);
    const std::complex<double> z2 = z1 * z1;
    const std::complex<double> num = double(c.b0) + double(c.b1) * z1 + double(c.b2) * z2;
    // Including a0 lets coefficients that are not normalised give the right gain.
    const std::complex<double> den = double(c.a0) + double(c.a1) * z1 + double(c.a2) * z2;
    return 20.0 * std::log10(std::abs(num) / std::abs(den));
}

}  // namespace corvane::dsp
