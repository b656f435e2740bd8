// The rows of IVocoderParams (declared in corvane/ivocoder_params.h), for the framework's binding.
#pragma once

#include <array>

#include "corvane/ivocoder_params.h"
#include "framework/params_binding.h"
#include "vocoder_rows.h"

inline constexpr auto kVocoderRows = CORVANE_ROW_BINDING(IVocoderParams, CORVANE_VOCODER_ROWS);
