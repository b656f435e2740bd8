// The auto-pan's parameter rows (framework/param_rows.h): the pan position, the oscillator rate and
// its swing.
#pragma once

#include "framework/param_rows.h"

#define CORVANE_ROTATOR_ROWS(ROW, X)                                                           \
    ROW(X, Pan, "Pan        L<>R", "L<>R", "%.1f", (-100.0f, 100.0f), (-100.0f, 0.0f, 100.0f)) \
    ROW(X, LFOFreq, "LFOFreq     Hz", "Hz", "%.2f", (0.01f, 2000.0f), (0.0f, 2.0f, 20.0f))     \
    ROW(X, LFODepth, "LFODepth    %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 20.0f, 100.0f))

inline constexpr auto kRotatorRowTable = CORVANE_PARAM_ROWS(CORVANE_ROTATOR_ROWS);
