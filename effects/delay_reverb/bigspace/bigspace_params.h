// The rows of IBigspaceParams (declared in corvane/ibigspace_params.h), for the framework's
// binding.
#pragma once

#include "corvane/ibigspace_params.h"
#include "framework/params_binding.h"
#include "bigspace_rows.h"

inline constexpr auto kBigspaceRows = CORVANE_ROW_BINDING(IBigspaceParams, CORVANE_BIGSPACE_ROWS);
