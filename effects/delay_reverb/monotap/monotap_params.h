// The rows of IMonotapParams (declared in corvane/imonotap_params.h), for the framework's
// binding.
#pragma once

#include "corvane/imonotap_params.h"
#include "framework/params_binding.h"
#include "monotap_rows.h"

inline constexpr auto kMonotapRows = CORVANE_ROW_BINDING(IMonotapParams, CORVANE_MONOTAP_ROWS);
