// The rows of both biquad interface shapes (declared in corvane/biquad_params_shapes.h), for the
// framework's binding.
#pragma once

#include <array>

#include "corvane/biquad_params_shapes.h"
#include "effects/filters/biquad_common/biquad_rows.h"
#include "framework/params_binding.h"

namespace corvane::biquad {

template <class Params>
inline constexpr auto kBiquadRows = CORVANE_ROW_BINDING(Params, CORVANE_BIQUAD_ROWS);

}  // namespace corvane::biquad
