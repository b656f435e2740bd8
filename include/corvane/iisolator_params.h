// IIsolatorParams: the band-pass filter's parameter interface, the biquad shape that declares
// GetPadAxes, SetPadAxes, GetFrequency (methods in biquad_params_shapes.h), under the isolator's
// own IID.
#pragma once

#include "corvane/biquad_params_shapes.h"
#include "corvane/series_guid.h"

using IIsolatorParams = corvane::biquad::IBiquadParamsAxesFirst;

inline constexpr IID IID_IIsolatorParams = corvane::SeriesGuid(0x28);
