// IRumblecutParams: the high-pass filter's parameter interface, the biquad shape that declares
// GetPadAxes, SetPadAxes, GetFrequency (methods in biquad_params_shapes.h), under the rumblecut's
// own IID.
#pragma once

#include "corvane/biquad_params_shapes.h"
#include "corvane/series_guid.h"

using IRumblecutParams = corvane::biquad::IBiquadParamsAxesFirst;

inline constexpr IID IID_IRumblecutParams = corvane::SeriesGuid(0x25);
