// The four numerators of the biquad filters over one shared denominator, built from the glide's
// alpha a and cosine c: a0 = 1 + a, a1 = -2c, a2 = 1 - a, and
//   CutBelow (high-pass)   b = ((1 + c) / 2, -1 - c, (1 + c) / 2)
//   CutAbove (low-pass)    b = ((1 - c) / 2, 1 - c, (1 - c) / 2)
//   KeepBand (band-pass)   b = (a, 0, -a), 0 dB at the centre
//   CutBand (band reject)  b = (1, -2c, 1)
// for H(z) = (b0 + b1 z^-1 + b2 z^-2) / (a0 + a1 z^-1 + a2 z^-2).
#pragma once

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

// Magnitude of H at a frequency, in dB (for tests, pages and response plots).
double ResponseGainDb(const BiquadCoefficients& c, double hz, int sampleRate) noexcept;

}  // namespace corvane::dsp
