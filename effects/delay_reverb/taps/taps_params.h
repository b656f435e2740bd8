// The rows of ITapsParams (declared in corvane/itaps_params.h), for the framework's binding.
#pragma once

#include "corvane/itaps_params.h"
#include "framework/params_binding.h"
#include "taps_rows.h"

inline constexpr auto kTapsRows = CORVANE_ROW_BINDING(ITapsParams, CORVANE_TAPS_ROWS);
