// The rows of ISidebandsParams (declared in corvane/isidebands_params.h), for the framework's
// binding: GetPadAxes and SetPadAxes take the LFODepth row's axis before the LFORate row's.
#pragma once

#include <array>

#include "corvane/isidebands_params.h"
#include "framework/params_binding.h"
#include "sidebands_rows.h"

inline constexpr auto kSidebandsRows =
    CORVANE_ROW_BINDING(ISidebandsParams, CORVANE_SIDEBANDS_ROWS);
// The row of each pad-axis argument: Frequency, Mix, LFODepth, LFORate.
inline constexpr std::array kSidebandsPadAxisArgumentRows = {0, 1, 3, 2};
