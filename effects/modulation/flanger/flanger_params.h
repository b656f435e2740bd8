// The rows of IFlangerParams (declared in corvane/iflanger_params.h), for the framework's binding.
#pragma once

#include <array>

#include "corvane/iflanger_params.h"
#include "framework/params_binding.h"

inline constexpr std::array<corvane::RowMethods<IFlangerParams>, 4> kFlangerRows = {
    CORVANE_ROW_METHODS(IFlangerParams, Frequency),
    CORVANE_ROW_METHODS(IFlangerParams, Depth),
    CORVANE_ROW_METHODS(IFlangerParams, Feedback),
    CORVANE_ROW_METHODS(IFlangerParams, Mix),
};
