// The ring modulator's parameter rows (framework/param_rows.h): the carrier, the wet share and
// the LFO that sweeps the carrier.
#pragma once

#include "framework/param_rows.h"

#define CORVANE_SIDEBANDS_ROWS(ROW, X)                                                           \
    ROW(X, Frequency, "Frequency  Hz", "Hz", "%.1f", (0.0f, 20000.0f), (0.0f, 200.0f, 20000.0f)) \
    ROW(X, Mix, "Mix               %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f))       \
    ROW(X, LFORate, "LFORate    Hz", "Hz", "%.2f", (0.0f, 1000.0f), (0.0f, 2.0f, 1000.0f))       \
    ROW(X, LFODepth, "LFODepth    %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f))

inline constexpr auto kSidebandsRowTable = CORVANE_PARAM_ROWS(CORVANE_SIDEBANDS_ROWS);
