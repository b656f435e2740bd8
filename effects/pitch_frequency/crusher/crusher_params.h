// The rows of ICrusherParams (declared in corvane/icrusher_params.h), for the framework's binding.
#pragma once

#include <array>

#include "corvane/icrusher_params.h"
#include "crusher_rows.h"
#include "framework/params_binding.h"

inline constexpr auto kCrusherRows = CORVANE_ROW_BINDING(ICrusherParams, CORVANE_CRUSHER_ROWS);
