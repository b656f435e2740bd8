/*
 * Samples a waveform at n evenly spaced angles in double and rounds each value once to float; the
 * two public fills differ only in the lambda they pass.
 */
#include "period_table.h"

#include <cmath>

namespace corvane::dsp {
namespace {

// The one fill routine both tables share.
template <class Shape>
void FillOnePeriod(float* table, int n, Shape shape) noexcept {
    if (n <= 0) return;
    const double step = 6.283185349 / n;
    for (int i = 0; i < n; ++i) table[i] = static_cast<float>(shape(i * step));
}

}  // namespace

void FillRaisedCosineTable(float* table, int n) noexcept {
    FillOnePeriod(table, n, [](double angle) { return (1.0 - std::cos(angle)) * 0.5; });
}

void FillSineTable(float* table, int n) noexcept {
    FillOnePeriod(table, n, [](double angle) { return std::sin(angle); });
}

}  // namespace corvane::dsp
