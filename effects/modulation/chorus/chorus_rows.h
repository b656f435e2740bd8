// The chorus's parameter rows (framework/param_rows.h): the oscillator rate, the sweep width, the
// base delay, the wet share and the corner of the wet low-pass; the Contour row's controls carry
// ids of their own.
#pragma once

#include "chorus_page_ids.h"
#include "framework/param_rows.h"

#define CORVANE_CHORUS_ROWS(ROW, X)                                                                \
    ROW(X, Frequency, "Frequency  Hz", "Hz", "%.2f", (0.0f, 2000.0f), (0.0f, 0.2f, 20.0f))         \
    ROW(X, Depth, "Depth   sample", "sample", "%.0f", (0.0f, 1024.0f), (0.0f, 512.0f, 1024.0f))    \
    ROW(X, Delay, "Delay          ms", "ms", "%.1f", (0.0f, 100.0f), (0.0f, 33.0f, 100.0f))        \
    ROW(X, Mix, "Mix               %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f))         \
    ROW(X, Contour, "Contour       Hz", "Hz", "%.0f", (0.0f, 20000.0f), (0.0f, 5000.0f, 10000.0f), \
        (IDC_CONTOUR_LABEL, IDC_CONTOUR_AXIS, IDC_CONTOUR_LOW, IDC_CONTOUR_SLIDER,                 \
         IDC_CONTOUR_HIGH, IDC_CONTOUR_VALUE))

inline constexpr auto kChorusRowTable = CORVANE_PARAM_ROWS(CORVANE_CHORUS_ROWS);
