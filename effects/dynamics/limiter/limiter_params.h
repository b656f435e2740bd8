// The rows of ILimiterParams (declared in corvane/ilimiter_params.h) in block order, for the
// framework's binding.
#pragma once

#include <array>

#include "corvane/ilimiter_params.h"
#include "framework/params_binding.h"
#include "limiter_rows.h"

inline constexpr auto kLimiterRows = CORVANE_ROW_BINDING(ILimiterParams, CORVANE_LIMITER_ROWS);

// Row indices, in row (block) order.
struct LimiterRow {
    enum : int { kCeiling, kVolume, kRelease };
};
