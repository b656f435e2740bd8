// The harmonic exciter's parameter rows (framework/param_rows.h): the drive, the normaliser's
// threshold, the crossover frequency and the level of the shaped high band.
#pragma once

#include "framework/param_rows.h"

#define CORVANE_GLISTEN_ROWS(ROW, X)                                                         \
    ROW(X, Harmonics, "Harmonics     %", "%", "%.1f", (0.0f, 200.0f), (0.0f, 55.0f, 100.0f)) \
    ROW(X, Dynamics, "Dynamics       %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 75.0f, 100.0f)) \
    ROW(X, Crossover, "Crossover     Hz", "Hz", "%.0f", (500.0f, 10000.0f),                  \
        (1000.0f, 2000.0f, 5000.0f))                                                         \
    ROW(X, SpectralMix, "Spectral Mix  dB", "dB", "%.1f", (-24.0f, 12.0f), (-12.0f, -2.0f, 0.0f))

inline constexpr auto kGlistenRowTable = CORVANE_PARAM_ROWS(CORVANE_GLISTEN_ROWS);
