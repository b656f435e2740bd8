// The rows of IAmbioraParams (declared in corvane/iambiora_params.h), for the framework's
// binding.
#pragma once

#include "ambiora_rows.h"
#include "corvane/iambiora_params.h"
#include "framework/params_binding.h"

inline constexpr auto kAmbioraRows = CORVANE_ROW_BINDING(IAmbioraParams, CORVANE_AMBIORA_ROWS);
