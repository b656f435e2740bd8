// The stereo balance's parameter rows (framework/param_rows.h): the right and the left
// channel's gain.
#pragma once

#include "framework/param_rows.h"

#define CORVANE_BALANCER_ROWS(ROW, X)                                                         \
    ROW(X, RMinusLGain, "R-LGain      %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f)) \
    ROW(X, RPlusLGain, "R+LGain      %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f))

inline constexpr auto kBalancerRowTable = CORVANE_PARAM_ROWS(CORVANE_BALANCER_ROWS);
