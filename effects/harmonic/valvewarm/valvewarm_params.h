// The rows of IValvewarmParams (declared in corvane/ivalvewarm_params.h), for the framework's
// binding.
#pragma once

#include <array>

#include "corvane/ivalvewarm_params.h"
#include "framework/params_binding.h"

inline constexpr std::array<corvane::RowMethods<IValvewarmParams>, 2> kValvewarmRows = {
    CORVANE_ROW_METHODS(IValvewarmParams, Warmth),
    CORVANE_ROW_METHODS(IValvewarmParams, Gain),
};
