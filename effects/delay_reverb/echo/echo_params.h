// The rows of IEchoParams (declared in corvane/iecho_params.h), for the framework's binding.
#pragma once

#include "corvane/iecho_params.h"
#include "echo_rows.h"
#include "framework/params_binding.h"

inline constexpr auto kEchoRows = CORVANE_ROW_BINDING(IEchoParams, CORVANE_ECHO_ROWS);
