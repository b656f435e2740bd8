// The rows of ISquelchParams (declared in corvane/isquelch_params.h), for the framework's
// binding.
#pragma once

#include <array>

#include "corvane/isquelch_params.h"
#include "framework/params_binding.h"

inline constexpr std::array<corvane::RowMethods<ISquelchParams>, 3> kSquelchRows = {
    CORVANE_ROW_METHODS(ISquelchParams, Threshold),
    CORVANE_ROW_METHODS(ISquelchParams, Attack),
    CORVANE_ROW_METHODS(ISquelchParams, Release),
};

// Row indices, in row (block) order.
struct SquelchRow {
    enum : int { kThreshold, kAttack, kRelease };
};
