// The quasi-stereo widener's parameter rows (framework/param_rows.h): the share of the delayed
// mid signal, its delay and the cut-off of the high-pass on it.
#pragma once

#include "framework/param_rows.h"

#define CORVANE_WIDENER_ROWS(ROW, X)                                                       \
    ROW(X, Depth, "Depth          %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f))  \
    ROW(X, Delay, "Delay         ms", "ms", "%.1f", (1.0f, 100.0f), (1.0f, 10.0f, 100.0f)) \
    ROW(X, LowCut, "Low Cut      Hz", "Hz", "%.1f", (13.0f, 10000.0f), (13.0f, 13.0f, 10000.0f))

inline constexpr auto kWidenerRowTable = CORVANE_PARAM_ROWS(CORVANE_WIDENER_ROWS);
