// The rows of IWidenerParams (declared in corvane/iwidener_params.h), for the framework's binding.
#pragma once

#include <array>

#include "corvane/iwidener_params.h"
#include "framework/params_binding.h"

inline constexpr std::array<corvane::RowMethods<IWidenerParams>, 3> kWidenerRows = {
    CORVANE_ROW_METHODS(IWidenerParams, Depth),
    CORVANE_ROW_METHODS(IWidenerParams, Delay),
    CORVANE_ROW_METHODS(IWidenerParams, LowCut),
};
