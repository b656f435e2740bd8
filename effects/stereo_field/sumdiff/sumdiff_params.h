// The rows of ISumDiffParams (declared in corvane/isumdiff_params.h), for the framework's binding.
#pragma once

#include <array>

#include "corvane/isumdiff_params.h"
#include "framework/params_binding.h"

inline constexpr std::array<corvane::RowMethods<ISumDiffParams>, 3> kSumDiffRows = {
    CORVANE_ROW_METHODS(ISumDiffParams, CenterPos),
    CORVANE_ROW_METHODS(ISumDiffParams, SideVolume),
    CORVANE_ROW_METHODS(ISumDiffParams, Smoothing),
};
