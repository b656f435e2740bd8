// The rows of ITremoloParams (declared in corvane/itremolo_params.h), for the framework's binding.
#pragma once

#include "corvane/itremolo_params.h"
#include "framework/params_binding.h"
#include "tremolo_rows.h"

inline constexpr auto kTremoloRows = CORVANE_ROW_BINDING(ITremoloParams, CORVANE_TREMOLO_ROWS);
