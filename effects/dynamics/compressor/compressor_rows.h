// The compressor's parameter rows (framework/param_rows.h), in block order. The page's axis
// buttons and its fifth row carry ids of their own.
#pragma once

#include "framework/param_rows.h"

// After the caption, unit and number format come the row's range, its default triple (low, value,
// high) and its six control ids: label, axis button, low, slider, high, value. Moving a row means
// moving it in CompressorBlock, CompressorRow, kRowSetters and the preset arguments as well.
#define CORVANE_COMPRESSOR_ROWS(ROW, X)                                                        \
    ROW(X, Ratio, "Ratio         X:1", "X:1", "%.1f", (1.0f, 10000.0f), (1.0f, 20.0f, 100.0f), \
        (1019, 1043, 1008, 1003, 1014, 1026))                                                  \
    ROW(X, Threshold, "Threshold    dB", "dB", "%.1f", (-90.0f, 0.0f), (-36.0f, -10.0f, 0.0f), \
        (1020, 1044, 1009, 1004, 1017, 1027))                                                  \
    ROW(X, Attack, "Attack        ms", "ms", "%.1f", (0.0f, 1000.0f), (0.0f, 10.0f, 1000.0f),  \
        (1021, 1047, 1010, 1005, 1018, 1028))                                                  \
    ROW(X, Release, "Release     ms", "ms", "%.1f", (0.0f, 1000.0f), (0.0f, 10.0f, 1000.0f),   \
        (1022, 1048, 1013, 1011, 1025, 1029))                                                  \
    ROW(X, Gain, "Gain           dB", "dB", "%.1f", (-36.0f, 36.0f), (0.0f, 0.0f, 36.0f),      \
        (1049, 1050, 1061, 1015, 1034, 1036))

// This table feeds the block defaults and the page; the interface binding kCompressorRows expands
// the same list separately.
inline constexpr auto kCompressorRowTable = CORVANE_PARAM_ROWS(CORVANE_COMPRESSOR_ROWS);
