// The two waveshaper curves of the harmonic processors, sampled on the grid x_i = i / 1023.5 - 1
// (i = 0..2047, no point at 0) and evaluated in double precision:
//   OddEvenCurve (A): P(clamp(x, x_65, x_1942)), P = sum of a_k T_k, k = 0..9 (odd and even
//                     harmonics, held flat beyond the clamp);
//   OddCurve (B):     sum of b_k T_k over odd k = 1..19 (odd harmonics only),
// with T_k the Chebyshev polynomials, so that a coefficient is the amplitude of the k-th harmonic
// of a full-scale cosine. The gain form stores y(x_i) / x_i (the shaped sample is x times the
// gain), the transfer form y(x_i) x 1023.5 / 1024 with entry 2048 repeating entry 2047.
#pragma once

#include <array>

namespace corvane::dsp {

inline constexpr int kShaperGridSize = 2048;

enum class ShaperCurve { kOddEven = 0, kOdd = 1 };

// The curve's output y(x_i) at grid point i, in double precision.
double OddEvenCurve(int i) noexcept;
double OddCurve(int i) noexcept;

struct ShaperGainTable {
    static constexpr int kCurveLength = kShaperGridSize;
    ShaperGainTable() noexcept;
    const float* Curve(ShaperCurve curve) const noexcept {
        return entries.data() + static_cast<int>(curve) * kCurveLength;
    }
    std::array<float, 2 * kCurveLength> entries;
};

struct ShaperTransferTable {
    static constexpr int kCurveLength = kShaperGridSize + 1;
    ShaperTransferTable() noexcept;
    const float* Curve(ShaperCurve curve) const noexcept {
        return entries.data() + static_cast<int>(curve) * kCurveLength;
    }
    std::array<float, 2 * kCurveLength> entries;
};

}  // namespace corvane::dsp
