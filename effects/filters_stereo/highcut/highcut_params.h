// IHighcutParams: the low-pass filter's parameter interface, the biquad shape that declares
// GetPadAxes, GetFrequency, SetPadAxes (methods in biquad_params.h), under the highcut's own IID.
#pragma once

#include "effects/filters_stereo/biquad_common/biquad_params.h"

using IHighcutParams = corvane::biquad::IBiquadParamsFrequencyFirst;

// {C0B5EE22-8299-11D0-BCBB-444553540000}
inline constexpr IID IID_IHighcutParams = corvane::SeriesGuid(0x22);
