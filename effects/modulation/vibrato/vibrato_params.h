// The rows of IVibratoParams (declared in corvane/ivibrato_params.h), for the framework's binding.
#pragma once

#include "corvane/ivibrato_params.h"
#include "framework/params_binding.h"
#include "vibrato_rows.h"

inline constexpr auto kVibratoRows = CORVANE_ROW_BINDING(IVibratoParams, CORVANE_VIBRATO_ROWS);
