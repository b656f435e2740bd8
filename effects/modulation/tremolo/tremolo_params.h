// The rows of ITremoloParams (declared in corvane/itremolo_params.h), for the framework's binding.
#pragma once

#include <array>

#include "corvane/itremolo_params.h"
#include "framework/params_binding.h"

inline constexpr std::array<corvane::RowMethods<ITremoloParams>, 2> kTremoloRows = {
    CORVANE_ROW_METHODS(ITremoloParams, Rate),
    CORVANE_ROW_METHODS(ITremoloParams, Depth),
};
