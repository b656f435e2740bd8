// The phaser's parameter rows (framework/param_rows.h): the sweep rate, the sweep ratio, the lowest
// break frequency and the feedback.
#pragma once

#include "framework/param_rows.h"

#define CORVANE_PHASER_ROWS(ROW, X)                                                                \
    ROW(X, LFORate, "LFORate    Hz", "Hz", "%.2f", (0.0f, 4000.0f), (0.0f, 1.0f, 20.0f))           \
    ROW(X, Depth, "Depth   sample", "sample", "%.1f", (0.1f, 10.0f), (0.1f, 5.0f, 10.0f))          \
    ROW(X, BaseFreq, "BaseFreq   Hz", "Hz", "%.0f", (10.0f, 10000.0f), (100.0f, 100.0f, 10000.0f)) \
    ROW(X, Feedback, "Feedback    %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f))

inline constexpr auto kPhaserRowTable = CORVANE_PARAM_ROWS(CORVANE_PHASER_ROWS);
