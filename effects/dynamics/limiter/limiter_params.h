// The rows of ILimiterParams (declared in corvane/ilimiter_params.h) in block order, for the
// framework's binding.
#pragma once

#include <array>

#include "corvane/ilimiter_params.h"
#include "framework/params_binding.h"

inline constexpr std::array<corvane::RowMethods<ILimiterParams>, 3> kLimiterRows = {
    CORVANE_ROW_METHODS(ILimiterParams, Ceiling),
    CORVANE_ROW_METHODS(ILimiterParams, Volume),
    CORVANE_ROW_METHODS(ILimiterParams, Release),
};

// Row indices, in row (block) order.
struct LimiterRow {
    enum : int { kCeiling, kVolume, kRelease };
};
