// The pitch changer's parameter rows (framework/param_rows.h), in dialog order; the block stores
// Feedback before XFade (transposer_block.h).
#pragma once

#include "framework/param_rows.h"
#include "transposer_page_ids.h"

// ROW and X are arguments, so one list can expand into different tables. After the label, unit and
// format come the range, then the default low, value and high: Feedback spans 0 to 75 and starts
// at 0. Mix also names its own dialog controls, which the other rows leave out.
#define CORVANE_TRANSPOSER_ROWS(ROW, X)                                                           \
    ROW(X, Pitch, "Pitch         %", "%", "%.1f", (-200.0f, 200.0f), (-200.0f, 101.0f, 200.0f))   \
    ROW(X, Grain, "Grain  sample", "sample", "%.0f", (0.0f, 16384.0f), (0.0f, 4000.0f, 16384.0f)) \
    ROW(X, XFade, "XFade        %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 100.0f, 100.0f))          \
    ROW(X, Feedback, "Feedback   %", "%", "%.1f", (0.0f, 75.0f), (0.0f, 0.0f, 75.0f))             \
    ROW(X, Mix, "Mix             %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 75.0f, 100.0f),          \
        (IDC_MIX_LABEL, IDC_MIX_AXIS, IDC_MIX_LOW, IDC_MIX_SLIDER, IDC_MIX_HIGH, IDC_MIX_VALUE))

inline constexpr auto kTransposerRowTable = CORVANE_PARAM_ROWS(CORVANE_TRANSPOSER_ROWS);
