// The rows of IPhaserParams (declared in corvane/iphaser_params.h), for the framework's binding.
#pragma once

#include <array>

#include "corvane/iphaser_params.h"
#include "framework/params_binding.h"

inline constexpr std::array<corvane::RowMethods<IPhaserParams>, 4> kPhaserRows = {
    CORVANE_ROW_METHODS(IPhaserParams, LFORate),
    CORVANE_ROW_METHODS(IPhaserParams, Depth),
    CORVANE_ROW_METHODS(IPhaserParams, BaseFreq),
    CORVANE_ROW_METHODS(IPhaserParams, Feedback),
};
