// The rows of IWidenerParams (declared in corvane/iwidener_params.h), for the framework's binding.
#pragma once

#include <array>

#include "corvane/iwidener_params.h"
#include "framework/params_binding.h"
#include "widener_rows.h"

inline constexpr auto kWidenerRows = CORVANE_ROW_BINDING(IWidenerParams, CORVANE_WIDENER_ROWS);
