// The rows of ISumDiffParams (declared in corvane/isumdiff_params.h), for the framework's binding.
#pragma once

#include <array>

#include "corvane/isumdiff_params.h"
#include "framework/params_binding.h"
#include "sumdiff_rows.h"

inline constexpr auto kSumDiffRows = CORVANE_ROW_BINDING(ISumDiffParams, CORVANE_SUMDIFF_ROWS);
