// The rows of IChorusParams (declared in corvane/ichorus_params.h), for the framework's binding.
#pragma once

#include <array>

#include "corvane/ichorus_params.h"
#include "framework/params_binding.h"

inline constexpr std::array<corvane::RowMethods<IChorusParams>, 5> kChorusRows = {
    CORVANE_ROW_METHODS(IChorusParams, Frequency), CORVANE_ROW_METHODS(IChorusParams, Depth),
    CORVANE_ROW_METHODS(IChorusParams, Delay),     CORVANE_ROW_METHODS(IChorusParams, Mix),
    CORVANE_ROW_METHODS(IChorusParams, Contour),
};
