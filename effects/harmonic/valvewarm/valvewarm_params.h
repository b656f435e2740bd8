// The rows of IValvewarmParams (declared in corvane/ivalvewarm_params.h), for the framework's
// binding.
#pragma once

#include "corvane/ivalvewarm_params.h"
#include "framework/params_binding.h"
#include "valvewarm_rows.h"

inline constexpr auto kValvewarmRows =
    CORVANE_ROW_BINDING(IValvewarmParams, CORVANE_VALVEWARM_ROWS);
