// The rows of IBroadenerParams (declared in corvane/ibroadener_params.h), for the framework's
// binding.
#pragma once

#include <array>

#include "corvane/ibroadener_params.h"
#include "framework/params_binding.h"
#include "broadener_rows.h"

inline constexpr auto kBroadenerRows =
    CORVANE_ROW_BINDING(IBroadenerParams, CORVANE_BROADENER_ROWS);
