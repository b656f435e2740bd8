// The band-pass filter's processing: the shared gliding biquad with the KeepBand numerator.
#pragma once

#include "effects/filters/biquad_common/biquad_effect_dsp.h"

namespace corvane::isolator {

inline constexpr dsp::BiquadEffectTraits kTraits{
    dsp::FilterResponse::kKeepBand, {4000.0f, 20.0f, 30.0f}, true};
using IsolatorDsp = dsp::BiquadEffectDsp<kTraits>;

}  // namespace corvane::isolator

extern template class corvane::dsp::BiquadEffectDsp<corvane::isolator::kTraits>;
