// The flanger's parameter rows (framework/param_rows.h): the oscillator rate, the sweep width, the
// feedback and the wet share.
#pragma once

#include "framework/param_rows.h"

#define CORVANE_FLANGER_ROWS(ROW, X)                                                            \
    ROW(X, Frequency, "Frequency  Hz", "Hz", "%.2f", (0.0f, 2000.0f), (0.0f, 2.0f, 20.0f))      \
    ROW(X, Depth, "Depth  sample", "sample", "%.0f", (0.0f, 1024.0f), (0.0f, 1024.0f, 1024.0f)) \
    ROW(X, Feedback, "Feedback    %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f))       \
    ROW(X, Mix, "Mix               %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f))

inline constexpr auto kFlangerRowTable = CORVANE_PARAM_ROWS(CORVANE_FLANGER_ROWS);
