// The four numerators of the biquad filters over one shared denominator, built from the glide's
// alpha a and cosine c: a0 = 1 + a, a1 = -2c, a2 = 1 - a, and
//   CutBelow (high-pass)   b = ((1 + c) / 2, -1 - c, (1 + c) / 2)
//   CutAbove (low-pass)    b = ((1 - c) / 2, 1 - c, (1 - c) / 2)
//   KeepBand (band-pass)   b = (a, 0, -a), 0 dB at the centre
//   CutBand (band reject)  b = (1, -2c, 1)
// for H(z) = (b0 + b1 z^-1 + b2 z^-2) / (a0 + a1 z^-1 + a2 z^-2).
// At alpha 0 and cosine 1 (a cut-off of 0 Hz) the denominator is (1, -2, 1), a double pole on
// z = 1: CutBelow and CutBand are then the identity, CutAbove and KeepBand have a zero numerator.
#pragma once

#include <cmath>

namespace corvane::dsp {

enum class FilterResponse { kCutBelow, kCutAbove, kKeepBand, kCutBand };

struct BiquadCoefficients {
    float a0, a1, a2, b0, b1, b2;
};

inline BiquadCoefficients FilterCoefficients(FilterResponse response, float alpha,
                                             float cosine) noexcept {
    const double a = alpha;
    const double c = cosine;
    double b0 = 1.0, b1 = -2.0 * c, b2 = 1.0;
    switch (response) {
        case FilterResponse::kCutBelow:
            b0 = b2 = (1.0 + c) * 0.5;
            b1 = -1.0 - c;
            break;
        case FilterResponse::kCutAbove:
            b0 = b2 = (1.0 - c) * 0.5;
            b1 = 1.0 - c;
            break;
        case FilterResponse::kKeepBand:
            b0 = a;
            b1 = 0.0;
            b2 = -a;
            break;
        case FilterResponse::kCutBand:
            break;
    }
    return {static_cast<float>(1.0 + a), static_cast<float>(-2.0 * c), static_cast<float>(1.0 - a),
            static_cast<float>(b0),      static_cast<float>(b1),       static_cast<float>(b2)};
}

// How a set of coefficients is run: the identity (numerator equal to denominator) passes its
// input, a zero numerator gives silence; only the rest runs the recursion.
enum class BiquadForm { kRecursive, kIdentity, kSilent };

inline BiquadForm FormOf(const BiquadCoefficients& c) noexcept {
    if (c.b0 == c.a0 && c.b1 == c.a1 && c.b2 == c.a2) return BiquadForm::kIdentity;
    if (c.b0 == 0.0f && c.b1 == 0.0f && c.b2 == 0.0f) return BiquadForm::kSilent;
    return BiquadForm::kRecursive;
}

// Whether both poles of the stored (float) denominator lie strictly inside the unit circle.
inline bool HasStablePoles(const BiquadCoefficients& c) noexcept {
    const double a0 = c.a0, a1 = c.a1, a2 = c.a2;
    return a0 > 0.0 && std::fabs(a2) < a0 && std::fabs(a1) < a0 + a2;
}

// Whether the coefficients can run: stable poles, or a form that runs no recursion.
inline bool IsRunnable(const BiquadCoefficients& c) noexcept {
    return FormOf(c) != BiquadForm::kRecursive || HasStablePoles(c);
}

// Magnitude of H at a frequency, in dB (for tests, pages and response plots).
double ResponseGainDb(const BiquadCoefficients& c, double hz, int sampleRate) noexcept;

}  // namespace corvane::dsp
