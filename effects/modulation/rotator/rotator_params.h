// The rows of IRotatorParams (declared in corvane/irotator_params.h), for the framework's binding.
#pragma once

#include <array>

#include "corvane/irotator_params.h"
#include "framework/params_binding.h"

inline constexpr std::array<corvane::RowMethods<IRotatorParams>, 3> kRotatorRows = {
    CORVANE_ROW_METHODS(IRotatorParams, Pan),
    CORVANE_ROW_METHODS(IRotatorParams, LFOFreq),
    CORVANE_ROW_METHODS(IRotatorParams, LFODepth),
};
