// The rows of IFlangerParams (declared in corvane/iflanger_params.h), for the framework's binding.
#pragma once

#include "corvane/iflanger_params.h"
#include "framework/params_binding.h"
#include "flanger_rows.h"

inline constexpr auto kFlangerRows = CORVANE_ROW_BINDING(IFlangerParams, CORVANE_FLANGER_ROWS);
