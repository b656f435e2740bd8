// IHighcutParams: the low-pass filter's parameter interface, the biquad shape that declares
// GetPadAxes, GetFrequency, SetPadAxes (methods in biquad_params_shapes.h), under the highcut's own
// IID.
#pragma once

#include "corvane/biquad_params_shapes.h"
#include "corvane/series_guid.h"

using IHighcutParams = corvane::biquad::IBiquadParamsFrequencyFirst;

inline constexpr IID IID_IHighcutParams = corvane::SeriesGuid(0x22);
