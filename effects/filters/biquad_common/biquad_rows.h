// The biquad filters' three rows (framework/param_rows.h), the same on every plug-in of the
// family but for the default triples each plug-in gives.
#pragma once

#include "effects/filters/biquad_common/biquad_block.h"
#include "framework/param_rows.h"

// The rows with their defaults left to BiquadRowTable.
#define CORVANE_BIQUAD_ROWS(ROW, X)                                         \
    ROW(X, Frequency, "Frequency  Hz", "Hz", "%.0f", (13.0f, 20000.0f), ()) \
    ROW(X, QFactor, "QFactor           ", "", "%.1f", (0.1f, 100.0f), ())   \
    ROW(X, Smoothing, "Smoothing    %", "%", "%.1f", (0.0f, 100.0f), ())

namespace corvane::biquad {

constexpr ParamRowTable<3> BiquadRowTable(ParamTriple frequency, ParamTriple qFactor,
                                          ParamTriple smoothing) {
    ParamRowTable<3> rows = CORVANE_PARAM_ROWS(CORVANE_BIQUAD_ROWS);
    rows[kFrequencyRow].defaults = frequency;
    rows[kQFactorRow].defaults = qFactor;
    rows[kSmoothingRow].defaults = smoothing;
    return rows;
}

}  // namespace corvane::biquad
