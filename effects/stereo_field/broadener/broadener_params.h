// The rows of IBroadenerParams (declared in corvane/ibroadener_params.h), for the framework's
// binding.
#pragma once

#include <array>

#include "corvane/ibroadener_params.h"
#include "framework/params_binding.h"

inline constexpr std::array<corvane::RowMethods<IBroadenerParams>, 2> kBroadenerRows = {
    CORVANE_ROW_METHODS(IBroadenerParams, SLevel),
    CORVANE_ROW_METHODS(IBroadenerParams, LowCut),
};
