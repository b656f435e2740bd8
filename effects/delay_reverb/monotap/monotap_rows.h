// The single delay's parameter rows (framework/param_rows.h): the delay, the mix and the spare
// triple, which the block and the interface carry but the page does not show and the sound does
// not use. The page shows Mix first.
#pragma once

#include <array>

#include "framework/param_rows.h"

#define CORVANE_MONOTAP_ROWS(ROW, X)                                                          \
    ROW(X, Delay, "Delay         ms", "ms", "%.1f", (0.0f, 4000.0f), (0.0f, 500.0f, 4000.0f)) \
    ROW(X, Mix, "Mix              %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f))     \
    ROW(X, Spare, "", "", "", (0.0f, 0.0f), (0.0f, 30.0f, 100.0f))

inline constexpr auto kMonotapRowTable = CORVANE_PARAM_ROWS(CORVANE_MONOTAP_ROWS);

// The page's rows: Mix, then Delay.
inline constexpr std::array kMonotapPageRows = {1, 0};
