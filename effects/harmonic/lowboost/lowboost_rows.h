// The bass maximizer's parameter rows (framework/param_rows.h): the limiter's lift, the drive,
// the crossover frequency, the low cut's corner and Q, and the mix; rows 5 and 6 use ids
// outside the run of rows 1 to 4.
#pragma once

#include "effects/harmonic/common/harmonic_page_ids.h"
#include "framework/param_rows.h"

#define CORVANE_LOWBOOST_ROWS(ROW, X)                                                             \
    ROW(X, Compression, "Compression dB", "dB", "%.1f", (0.0f, 20.0f), (0.0f, 0.0f, 10.0f))       \
    ROW(X, Harmonics, "Harmonics     %", "%", "%.1f", (0.0f, 200.0f), (0.0f, 100.0f, 100.0f))     \
    ROW(X, Crossover, "Crossover     Hz", "Hz", "%.1f", (40.0f, 400.0f), (50.0f, 100.0f, 200.0f)) \
    ROW(X, LowCut, "Low Cut       Hz", "Hz", "%.1f", (5.0f, 200.0f), (5.0f, 5.0f, 100.0f))        \
    ROW(X, Resonance, "Resonance    Q", "Q", "%.1f", (0.5f, 5.0f), (1.0f, 2.0f, 3.0f),            \
        (IDC_ROW5_LABEL, IDC_ROW5_AXIS, IDC_ROW5_LOW, IDC_ROW5_SLIDER, IDC_ROW5_HIGH,             \
         IDC_ROW5_VALUE))                                                                         \
    ROW(X, Mix, "Mix                %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f),       \
        (IDC_ROW6_LABEL, IDC_ROW6_AXIS, IDC_ROW6_LOW, IDC_ROW6_SLIDER, IDC_ROW6_HIGH,             \
         IDC_ROW6_VALUE))

inline constexpr auto kLowboostRowTable = CORVANE_PARAM_ROWS(CORVANE_LOWBOOST_ROWS);
