// The rows of IPhaserParams (declared in corvane/iphaser_params.h), for the framework's binding.
#pragma once

#include "corvane/iphaser_params.h"
#include "framework/params_binding.h"
#include "phaser_rows.h"

inline constexpr auto kPhaserRows = CORVANE_ROW_BINDING(IPhaserParams, CORVANE_PHASER_ROWS);
