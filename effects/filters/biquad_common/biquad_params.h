// The rows of both biquad interface shapes (declared in corvane/biquad_params_shapes.h), for the
// framework's binding.
#pragma once

#include <array>

#include "corvane/biquad_params_shapes.h"
#include "framework/params_binding.h"

namespace corvane::biquad {

template <class Params>
inline constexpr std::array<RowMethods<Params>, 3> kBiquadRows = {
    CORVANE_ROW_METHODS(Params, Frequency),
    CORVANE_ROW_METHODS(Params, QFactor),
    CORVANE_ROW_METHODS(Params, Smoothing),
};

}  // namespace corvane::biquad
