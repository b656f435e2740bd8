// INotchParams: the band reject filter's parameter interface, the biquad shape that declares
// GetPadAxes, GetFrequency, SetPadAxes (methods in biquad_params_shapes.h), under the notch's own
// IID.
#pragma once

#include "corvane/biquad_params_shapes.h"
#include "corvane/series_guid.h"

using INotchParams = corvane::biquad::IBiquadParamsFrequencyFirst;

inline constexpr IID IID_INotchParams = corvane::SeriesGuid(0x2b);
