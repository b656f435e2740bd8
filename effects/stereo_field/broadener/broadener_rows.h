// The broadener's parameter rows (framework/param_rows.h): the side level as a factor on the
// side signal and the side high-pass cut-off.
#pragma once

#include "framework/param_rows.h"

#define CORVANE_BROADENER_ROWS(ROW, X)                                                \
    ROW(X, SLevel, "SLevel           ", "", "%.2f", (0.0f, 3.0f), (0.0f, 0.6f, 3.0f)) \
    ROW(X, LowCut, "LowCut      Hz", "Hz", "%.1f", (0.0f, 6000.0f), (0.0f, 1000.0f, 6000.0f))

inline constexpr auto kBroadenerRowTable = CORVANE_PARAM_ROWS(CORVANE_BROADENER_ROWS);
