// The rows of ILowboostParams (declared in corvane/ilowboost_params.h), for the framework's
// binding.
#pragma once

#include "corvane/ilowboost_params.h"
#include "framework/params_binding.h"
#include "lowboost_rows.h"

inline constexpr auto kLowboostRows = CORVANE_ROW_BINDING(ILowboostParams, CORVANE_LOWBOOST_ROWS);
