// The reducer's parameter rows (framework/param_rows.h): the word length and the hold rate.
#pragma once

#include "framework/param_rows.h"

#define CORVANE_CRUSHER_ROWS(ROW, X)                                                      \
    ROW(X, BitDepth, "Bit Depth        ", "", "%.0f", (1.0f, 16.0f), (1.0f, 8.0f, 16.0f)) \
    ROW(X, Rate, "Rate          Hz", "Hz", "%.1f", (32.0f, 32000.0f), (100.0f, 8000.0f, 32000.0f))

inline constexpr auto kCrusherRowTable = CORVANE_PARAM_ROWS(CORVANE_CRUSHER_ROWS);
