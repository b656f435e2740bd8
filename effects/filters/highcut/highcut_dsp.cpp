/*
 * Provides the single explicit instantiation that the header's extern template declaration relies
 * on.
 */
#include "highcut_dsp.h"

template class corvane::dsp::BiquadEffectDsp<corvane::highcut::kTraits>;
