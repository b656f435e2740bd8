/*
 * Evaluates two fixed Chebyshev series on a 2048-point grid and stores both in one float array,
 * the second curve kCurveLength entries after the first. The curve functions stay in double; each
 * table constructor applies its own division or scale before the rounding to float.
 */
#include "dsp/shaper_tables.h"

#include <algorithm>
#include <cstddef>

namespace corvane::dsp {
namespace {

// a_k and b_k by k; ten decimals, since fewer move the centre gains of curve A by several units
// in the last place.
constexpr std::array<double, 10> kOddEvenCoefficients{
    0.2531727135, 0.8327067425, 0.0623794657,  -0.2435881602, -0.0776388069,
    0.1309134659, 0.0467918032, -0.0651633962, -0.0663635236, 0.0507507417};
constexpr std::array<double, 20> kOddCoefficients{
    0, 1.1664871686,  0, -0.2634719680, 0, 0.1132209615,  0, -0.0630684560, 0, 0.0366527508,
    0, -0.0260377893, 0, 0.0159199111,  0, -0.0138851263, 0, 0.0075121891,  0, -0.0094663437};

// Grid points 65 and 1942 lie near x = -0.936 and x = 0.897.
constexpr int kOddEvenLowestPoint = 65;
constexpr int kOddEvenHighestPoint = 1942;

// Points 1023 and 1024 give about -0.00049 and +0.00049, so the gain table never divides by zero.
double GridPoint(int i) noexcept { return i / 1023.5 - 1.0; }

// sum of c[k] T_k(x), the T_k by their three-term recurrence.
template <std::size_t kCount>
double ChebyshevSum(const std::array<double, kCount>& c, double x) noexcept {
    double previous = 1.0;
    double current = x;
    double sum = c[0] + c[1] * x;
    for (std::size_t k = 2; k < kCount; ++k) {
        const double next = 2.0 * x * current - previous;
        previous = current;
        current = next;
        sum += c[k] * current;
    }
    return sum;
}

}  // namespace

double OddEvenCurve(int i) noexcept {
    const int held = std::clamp(i, kOddEvenLowestPoint, kOddEvenHighestPoint);
    return ChebyshevSum(kOddEvenCoefficients, GridPoint(held));
}

double OddCurve(int i) noexcept { return ChebyshevSum(kOddCoefficients, GridPoint(i)); }

ShaperGainTable::ShaperGainTable() noexcept {
    for (int i = 0; i < kCurveLength; ++i) {
        // This curve's even terms nearly cancel at 0, leaving about -9e-7, so dividing by 0.00049
        // moves the centre gains by only about 0.002.
        entries[i] = static_cast<float>(OddEvenCurve(i) / GridPoint(i));
        entries[kCurveLength + i] = static_cast<float>(OddCurve(i) / GridPoint(i));
    }
}

ShaperTransferTable::ShaperTransferTable() noexcept {
    constexpr double kScale = 1023.5 / 1024.0;
    for (int i = 0; i < kShaperGridSize; ++i) {
        entries[i] = static_cast<float>(OddEvenCurve(i) * kScale);
        entries[kCurveLength + i] = static_cast<float>(OddCurve(i) * kScale);
    }
    // The copy gives an interpolation starting at entry 2047 a neighbour of equal value.
    entries[kShaperGridSize] = entries[kShaperGridSize - 1];
    entries[kCurveLength + kShaperGridSize] = entries[kCurveLength + kShaperGridSize - 1];
}

}  // namespace corvane::dsp
