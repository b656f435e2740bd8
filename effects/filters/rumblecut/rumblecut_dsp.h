// The high-pass filter's processing: the shared gliding biquad with the CutBelow numerator.
#pragma once

#include "effects/filters/biquad_common/biquad_effect_dsp.h"

namespace corvane::rumblecut {

inline constexpr dsp::BiquadEffectTraits kTraits{
    dsp::FilterResponse::kCutBelow, {2000.0f, 4.0f, 30.0f}, true};
using RumblecutDsp = dsp::BiquadEffectDsp<kTraits>;

}  // namespace corvane::rumblecut

extern template class corvane::dsp::BiquadEffectDsp<corvane::rumblecut::kTraits>;
