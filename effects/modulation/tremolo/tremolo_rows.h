// The tremolo's parameter rows (framework/param_rows.h): the oscillator rate and the depth.
#pragma once

#include "framework/param_rows.h"

#define CORVANE_TREMOLO_ROWS(ROW, X)                                                      \
    ROW(X, Rate, "Rate           Hz", "Hz", "%.3f", (0.0f, 2000.0f), (0.0f, 2.0f, 20.0f)) \
    ROW(X, Depth, "Depth           %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 40.0f, 100.0f))

inline constexpr auto kTremoloRowTable = CORVANE_PARAM_ROWS(CORVANE_TREMOLO_ROWS);
