// The multi-delay's parameter rows (framework/param_rows.h), in the order its pad axes cross the
// interface and its presets and loads apply them: Delay 1 and 2, Att.Del 1 to 3, then Mix. The
// block stores Mix first (taps_block.h), and the page shows it first (taps_page.h).
#pragma once

#include <array>

#include "framework/param_rows.h"
#include "taps_page_ids.h"

#define CORVANE_TAPS_ROWS(ROW, X)                                                             \
    ROW(X, Delay1, "Delay 1      ms", "ms", "%.1f", (0.0f, 2000.0f), (0.0f, 100.0f, 2000.0f)) \
    ROW(X, Delay2, "Delay 2      ms", "ms", "%.1f", (0.0f, 2000.0f), (0.0f, 100.0f, 2000.0f)) \
    ROW(X, AttDel1, "Att.Del 1     dB", "dB", "%.1f", (0.0f, 96.0f), (0.0f, 0.0f, 36.0f))     \
    ROW(X, AttDel2, "Att.Del 2     dB", "dB", "%.1f", (0.0f, 96.0f), (0.0f, 3.0f, 36.0f),     \
        (IDC_TAPS_ROW5_LABEL, IDC_TAPS_ROW5_AXIS, IDC_TAPS_ROW5_LOW, IDC_TAPS_ROW5_SLIDER,    \
         IDC_TAPS_ROW5_HIGH, IDC_TAPS_ROW5_VALUE))                                            \
    ROW(X, AttDel3, "Att.Del 3     dB", "dB", "%.1f", (0.0f, 96.0f), (0.0f, 6.0f, 36.0f),     \
        (IDC_TAPS_ROW6_LABEL, IDC_TAPS_ROW6_AXIS, IDC_TAPS_ROW6_LOW, IDC_TAPS_ROW6_SLIDER,    \
         IDC_TAPS_ROW6_HIGH, IDC_TAPS_ROW6_VALUE))                                            \
    ROW(X, Mix, "Mix              %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f))

inline constexpr auto kTapsRowTable = CORVANE_PARAM_ROWS(CORVANE_TAPS_ROWS);

// The page's rows: Mix, then the others in row order.
inline constexpr std::array kTapsPageRows = {5, 0, 1, 2, 3, 4};
