// The rows of IFreqslideParams (declared in corvane/ifreqslide_params.h), for the framework's
// binding.
#pragma once

#include <array>

#include "corvane/ifreqslide_params.h"
#include "framework/params_binding.h"
#include "freqslide_rows.h"

inline constexpr auto kFreqslideRows =
    CORVANE_ROW_BINDING(IFreqslideParams, CORVANE_FREQSLIDE_ROWS);
