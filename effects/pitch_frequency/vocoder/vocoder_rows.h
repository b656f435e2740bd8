// The vocoder's parameter rows (framework/param_rows.h), in page order; the block stores the
// Articulation triple first (vocoder_block.h).
#pragma once

#include "framework/param_rows.h"

#define CORVANE_VOCODER_ROWS(ROW, X)                                                             \
    ROW(X, Modulator, "Modulator     %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 0.0f, 100.0f))      \
    ROW(X, Articulation, "Articulation   %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f)) \
    ROW(X, Mix, "Mix               %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 100.0f, 100.0f))

inline constexpr auto kVocoderRowTable = CORVANE_PARAM_ROWS(CORVANE_VOCODER_ROWS);
