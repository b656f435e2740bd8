// The room reverb's parameter rows (framework/param_rows.h): Diffusion, Brightness, Feedback
// and Mix, all in percent.
#pragma once

#include "framework/param_rows.h"

#define CORVANE_SMALLSPACE_ROWS(ROW, X)                                                       \
    ROW(X, Diffusion, "Diffusion      %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 60.0f, 100.0f)) \
    ROW(X, Brightness, "Brightness   %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 45.0f, 100.0f))  \
    ROW(X, Feedback, "Feedback    %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f))     \
    ROW(X, Mix, "Mix              %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 80.0f, 100.0f))

inline constexpr auto kSmallspaceRowTable = CORVANE_PARAM_ROWS(CORVANE_SMALLSPACE_ROWS);
