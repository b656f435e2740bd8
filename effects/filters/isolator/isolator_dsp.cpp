/*
 * Emits the single instantiation of the band-pass processing that the header's extern template
 * declaration promises.
 */
#include "isolator_dsp.h"

template class corvane::dsp::BiquadEffectDsp<corvane::isolator::kTraits>;
