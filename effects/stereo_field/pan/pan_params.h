// The rows of IPanParams (declared in corvane/ipan_params.h), for the framework's binding.
#pragma once

#include <array>

#include "corvane/ipan_params.h"
#include "framework/params_binding.h"
#include "pan_rows.h"

inline constexpr auto kPanRows = CORVANE_ROW_BINDING(IPanParams, CORVANE_PAN_ROWS);
