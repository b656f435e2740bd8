// The mid/side matrix's parameter rows (framework/param_rows.h): the centre angle, the side
// volume and the glide period. The default Smoothing high is 90, below the page's ceiling.
#pragma once

#include "framework/param_rows.h"

#define CORVANE_SUMDIFF_ROWS(ROW, X)                                                            \
    ROW(X, CenterPos, "Center Pos  deg", "deg", "%.1f", (-90.0f, 90.0f), (-90.0f, 0.0f, 90.0f)) \
    ROW(X, SideVolume, "Side Volume dB", "dB", "%.1f", (-96.0f, 6.0f), (-96.0f, 0.0f, 6.0f))    \
    ROW(X, Smoothing, "Smoothing    %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 90.0f))

inline constexpr auto kSumDiffRowTable = CORVANE_PARAM_ROWS(CORVANE_SUMDIFF_ROWS);
