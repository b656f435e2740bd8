// The vibrato's parameter rows (framework/param_rows.h): the oscillator rate and the pitch depth.
#pragma once

#include "framework/param_rows.h"

#define CORVANE_VIBRATO_ROWS(ROW, X)                                                       \
    ROW(X, Frequency, "Frequency  Hz", "Hz", "%.3f", (0.0f, 2000.0f), (0.0f, 1.0f, 20.0f)) \
    ROW(X, Depth, "Depth          %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 40.0f, 100.0f))

inline constexpr auto kVibratoRowTable = CORVANE_PARAM_ROWS(CORVANE_VIBRATO_ROWS);
