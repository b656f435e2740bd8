// The low-pass filter's processing: the shared gliding biquad with the CutAbove numerator.
#pragma once

#include "effects/filters/biquad_common/biquad_effect_dsp.h"

namespace corvane::highcut {

inline constexpr dsp::BiquadEffectTraits kTraits{
    dsp::FilterResponse::kCutAbove, {20000.0f, 0.5f, 30.0f}, false};
using HighcutDsp = dsp::BiquadEffectDsp<kTraits>;

}  // namespace corvane::highcut

extern template class corvane::dsp::BiquadEffectDsp<corvane::highcut::kTraits>;
