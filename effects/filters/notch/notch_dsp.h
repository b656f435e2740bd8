// The band reject filter's processing: the shared gliding biquad with the CutBand numerator.
#pragma once

#include "effects/filters/biquad_common/biquad_effect_dsp.h"

namespace corvane::notch {

inline constexpr dsp::BiquadEffectTraits kTraits{
    dsp::FilterResponse::kCutBand, {2000.0f, 2.0f, 30.0f}, true};
using NotchDsp = dsp::BiquadEffectDsp<kTraits>;

}  // namespace corvane::notch

extern template class corvane::dsp::BiquadEffectDsp<corvane::notch::kTraits>;
