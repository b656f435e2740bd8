// The limiter's parameter rows (framework/param_rows.h), in block order; the third row carries
// the template's fourth-row ids.
#pragma once

#include "framework/page/page_resource_ids.h"
#include "framework/param_rows.h"

#define CORVANE_LIMITER_ROWS(ROW, X)                                                          \
    ROW(X, Ceiling, "Ceiling         dB", "dB", "%.1f", (-96.0f, 0.0f), (-96.0f, 0.0f, 0.0f)) \
    ROW(X, Volume, "Volume       dB", "dB", "%.1f", (-36.0f, 36.0f), (-96.0f, 0.0f, 0.0f))    \
    ROW(X, Release, "Release     ms", "ms", "%.1f", (0.0f, 1000.0f), (0.0f, 10.0f, 1000.0f),  \
        (IDC_ROW4_LABEL, IDC_ROW4_AXIS, IDC_ROW4_LOW, IDC_ROW4_SLIDER, IDC_ROW4_HIGH,         \
         IDC_ROW4_VALUE))

inline constexpr auto kLimiterRowTable = CORVANE_PARAM_ROWS(CORVANE_LIMITER_ROWS);
