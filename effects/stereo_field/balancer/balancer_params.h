// The rows of IBalancerParams (declared in corvane/ibalancer_params.h), for the framework's
// binding.
#pragma once

#include <array>

#include "corvane/ibalancer_params.h"
#include "framework/params_binding.h"

inline constexpr std::array<corvane::RowMethods<IBalancerParams>, 2> kBalancerRows = {
    CORVANE_ROW_METHODS(IBalancerParams, RMinusLGain),
    CORVANE_ROW_METHODS(IBalancerParams, RPlusLGain),
};
