// The rows of ISquelchParams (declared in corvane/isquelch_params.h), for the framework's
// binding.
#pragma once

#include <array>

#include "corvane/isquelch_params.h"
#include "framework/params_binding.h"
#include "squelch_rows.h"

inline constexpr auto kSquelchRows = CORVANE_ROW_BINDING(ISquelchParams, CORVANE_SQUELCH_ROWS);

// Row indices, in row (block) order.
struct SquelchRow {
    enum : int { kThreshold, kAttack, kRelease };
};
