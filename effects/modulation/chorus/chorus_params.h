// The rows of IChorusParams (declared in corvane/ichorus_params.h), for the framework's binding.
#pragma once

#include "corvane/ichorus_params.h"
#include "framework/params_binding.h"
#include "chorus_rows.h"

inline constexpr auto kChorusRows = CORVANE_ROW_BINDING(IChorusParams, CORVANE_CHORUS_ROWS);
