// The rows of IGlistenParams (declared in corvane/iglisten_params.h), for the framework's
// binding.
#pragma once

#include <array>

#include "corvane/iglisten_params.h"
#include "framework/params_binding.h"

inline constexpr std::array<corvane::RowMethods<IGlistenParams>, 4> kGlistenRows = {
    CORVANE_ROW_METHODS(IGlistenParams, Harmonics),
    CORVANE_ROW_METHODS(IGlistenParams, Dynamics),
    CORVANE_ROW_METHODS(IGlistenParams, Crossover),
    CORVANE_ROW_METHODS(IGlistenParams, SpectralMix),
};
