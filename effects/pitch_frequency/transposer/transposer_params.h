// The rows of ITransposerParams (declared in corvane/itransposer_params.h), for the framework's
// binding.
#pragma once

#include <array>

#include "corvane/itransposer_params.h"
#include "framework/params_binding.h"
#include "transposer_rows.h"

inline constexpr auto kTransposerRows =
    CORVANE_ROW_BINDING(ITransposerParams, CORVANE_TRANSPOSER_ROWS);
