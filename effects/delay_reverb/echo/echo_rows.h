// The echo's parameter rows (framework/param_rows.h): the delay, the mix and the feedback.
#pragma once

#include "framework/param_rows.h"

#define CORVANE_ECHO_ROWS(ROW, X)                                                              \
    ROW(X, Delay, "Delay         ms", "ms", "%.1f", (0.0f, 2000.0f), (0.0f, 1000.0f, 2000.0f)) \
    ROW(X, Mix, "Mix              %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f))      \
    ROW(X, Feedback, "Feedback    %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 0.0f, 100.0f))

inline constexpr auto kEchoRowTable = CORVANE_PARAM_ROWS(CORVANE_ECHO_ROWS);
