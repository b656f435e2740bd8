// The noise gate's parameter rows (framework/param_rows.h), in block order.
#pragma once

#include "framework/param_rows.h"

// The pair is the row's range, the last triple its default low, value and high. Row order must
// match SquelchBlock's triples, the SquelchRow indices and SquelchDsp::kRowSetters.
#define CORVANE_SQUELCH_ROWS(ROW, X)                                                           \
    ROW(X, Threshold, "Threshold    dB", "dB", "%.1f", (-96.0f, 0.0f), (-96.0f, -96.0f, 0.0f)) \
    ROW(X, Attack, "Attack         ms", "ms", "%.1f", (0.0f, 1000.0f), (0.0f, 10.0f, 1000.0f)) \
    ROW(X, Release, "Release     ms", "ms", "%.1f", (0.0f, 1000.0f), (0.0f, 20.0f, 1000.0f))

inline constexpr auto kSquelchRowTable = CORVANE_PARAM_ROWS(CORVANE_SQUELCH_ROWS);
