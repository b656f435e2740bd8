// The frequency shifter's parameter rows (framework/param_rows.h): the LFO, the feedback and
// the base shift.
#pragma once

#include "framework/param_rows.h"

#define CORVANE_FREQSLIDE_ROWS(ROW, X)                                                     \
    ROW(X, LFOFreq, "LFO Freq.   Hz", "Hz", "%.2f", (0.0f, 100.0f), (0.0f, 2.0f, 100.0f))  \
    ROW(X, LFODepth, "LFO Depth Hz", "Hz", "%.0f", (0.0f, 20000.0f), (0.0f, 0.0f, 100.0f)) \
    ROW(X, Feedback, "Feedback    %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f))  \
    ROW(X, BaseFreq, "Base Freq.  Hz", "Hz", "%.0f", (-20000.0f, 20000.0f),                \
        (-1000.0f, 50.0f, 1000.0f))

inline constexpr auto kFreqslideRowTable = CORVANE_PARAM_ROWS(CORVANE_FREQSLIDE_ROWS);
