// The rows of IPanParams (declared in corvane/ipan_params.h), for the framework's binding.
#pragma once

#include <array>

#include "corvane/ipan_params.h"
#include "framework/params_binding.h"

inline constexpr std::array<corvane::RowMethods<IPanParams>, 3> kPanRows = {
    CORVANE_ROW_METHODS(IPanParams, Pan),
    CORVANE_ROW_METHODS(IPanParams, Volume),
    CORVANE_ROW_METHODS(IPanParams, Spare),
};
