// The rows of ILowboostParams (declared in corvane/ilowboost_params.h), for the framework's
// binding.
#pragma once

#include <array>

#include "corvane/ilowboost_params.h"
#include "framework/params_binding.h"

inline constexpr std::array<corvane::RowMethods<ILowboostParams>, 6> kLowboostRows = {
    CORVANE_ROW_METHODS(ILowboostParams, Compression),
    CORVANE_ROW_METHODS(ILowboostParams, Harmonics),
    CORVANE_ROW_METHODS(ILowboostParams, Crossover),
    CORVANE_ROW_METHODS(ILowboostParams, LowCut),
    CORVANE_ROW_METHODS(ILowboostParams, Resonance),
    CORVANE_ROW_METHODS(ILowboostParams, Mix),
};
