// The rows of ISmallspaceParams (declared in corvane/ismallspace_params.h), for the framework's
// binding.
#pragma once

#include "corvane/ismallspace_params.h"
#include "framework/params_binding.h"
#include "smallspace_rows.h"

inline constexpr auto kSmallspaceRows =
    CORVANE_ROW_BINDING(ISmallspaceParams, CORVANE_SMALLSPACE_ROWS);
