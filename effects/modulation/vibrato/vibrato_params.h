// The rows of IVibratoParams (declared in corvane/ivibrato_params.h), for the framework's binding.
#pragma once

#include <array>

#include "corvane/ivibrato_params.h"
#include "framework/params_binding.h"

inline constexpr std::array<corvane::RowMethods<IVibratoParams>, 2> kVibratoRows = {
    CORVANE_ROW_METHODS(IVibratoParams, Frequency),
    CORVANE_ROW_METHODS(IVibratoParams, Depth),
};
