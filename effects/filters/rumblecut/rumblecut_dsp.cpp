/*
 * Emits the high-pass processing's one instantiation, which including files only declare.
 */
#include "rumblecut_dsp.h"

template class corvane::dsp::BiquadEffectDsp<corvane::rumblecut::kTraits>;
