// The large reverb's parameter rows (framework/param_rows.h), in block order; the fifth and
// sixth stand on ids of their own.
#pragma once

#include "framework/param_rows.h"

// The list is written once and expanded by whichever X it is given, for the page's row table and
// for the interface binding. A row's position is its index in the block's value, low and high
// arrays, in the CORVANE_IMPLEMENT_ROW numbers and in AmbioraDsp::kRowSetters, so ReverbTime must
// stay at 3 in all of them.
#define CORVANE_AMBIORA_ROWS(ROW, X)                                                            \
    ROW(X, PreDelay, "PreDelay     ms", "ms", "%.1f", (0.0f, 500.0f), (0.0f, 25.0f, 100.0f))    \
    ROW(X, Diffusion, "Diffusion       %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 100.0f, 100.0f)) \
    ROW(X, Brightness, "Brightness   Hz", "Hz", "%.0f", (500.0f, 20000.0f),                     \
        (2500.0f, 10000.0f, 20000.0f))                                                          \
    ROW(X, ReverbTime, "ReverbTime  s", "s", "%.2f", (0.05f, 50.0f), (0.05f, 1.5f, 10.0f))      \
    ROW(X, EarlyLate, "Early/Late    %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f),    \
        (1048, 1039, 1058, 1015, 1034, 1037))                                                   \
    ROW(X, MasterMix, "MasterMix     %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f),    \
        (1049, 1053, 1059, 1024, 1035, 1038))

inline constexpr auto kAmbioraRowTable = CORVANE_PARAM_ROWS(CORVANE_AMBIORA_ROWS);
