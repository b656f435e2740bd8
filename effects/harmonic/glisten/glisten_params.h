// The rows of IGlistenParams (declared in corvane/iglisten_params.h), for the framework's binding.
#pragma once

#include "corvane/iglisten_params.h"
#include "framework/params_binding.h"
#include "glisten_rows.h"

inline constexpr auto kGlistenRows = CORVANE_ROW_BINDING(IGlistenParams, CORVANE_GLISTEN_ROWS);
