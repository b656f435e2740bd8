// The rows of IRotatorParams (declared in corvane/irotator_params.h), for the framework's binding.
#pragma once

#include "corvane/irotator_params.h"
#include "framework/params_binding.h"
#include "rotator_rows.h"

inline constexpr auto kRotatorRows = CORVANE_ROW_BINDING(IRotatorParams, CORVANE_ROTATOR_ROWS);
