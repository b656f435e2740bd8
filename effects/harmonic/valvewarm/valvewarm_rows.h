// The tube/tape saturation's parameter rows (framework/param_rows.h): the smoothing of the
// shaper's gain and the drive.
#pragma once

#include "framework/param_rows.h"

#define CORVANE_VALVEWARM_ROWS(ROW, X)                                                    \
    ROW(X, Warmth, "Warmth        %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 75.0f, 100.0f)) \
    ROW(X, Gain, "Gain            dB", "dB", "%.1f", (-6.0f, 50.0f), (0.0f, 6.0f, 12.0f))

inline constexpr auto kValvewarmRowTable = CORVANE_PARAM_ROWS(CORVANE_VALVEWARM_ROWS);
