/*
 * Emits the band reject processing's one instantiation, which including files only declare.
 */
#include "notch_dsp.h"

template class corvane::dsp::BiquadEffectDsp<corvane::notch::kTraits>;
