// The pan's parameter rows (framework/param_rows.h): the position, the volume and the spare
// triple, which the block and the interface carry but the page does not show and the sound does
// not use.
#pragma once

#include "framework/param_rows.h"

#define CORVANE_PAN_ROWS(ROW, X)                                                                \
    ROW(X, Pan, "Pan         L<>R", "L<>R", "%.1f", (-100.0f, 100.0f), (-100.0f, 0.0f, 100.0f)) \
    ROW(X, Volume, "Volume       dB", "dB", "%.1f", (-36.0f, 0.0f), (-36.0f, 0.0f, 0.0f))       \
    ROW(X, Spare, "", "", "", (0.0f, 0.0f), (0.0f, 30.0f, 100.0f))

inline constexpr auto kPanRowTable = CORVANE_PARAM_ROWS(CORVANE_PAN_ROWS);
// The rows the page shows: Pan and Volume.
inline constexpr int kPanPageRows[] = {0, 1};
