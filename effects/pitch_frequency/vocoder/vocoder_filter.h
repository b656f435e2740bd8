// The vocoder filter: the framework's EffectFilter with the vocoder's rows and processing.
#pragma once

#include "framework/effect_filter.h"
#include "framework/row_methods.h"
#include "vocoder_traits.h"

class VocoderFilter final : public corvane::EffectFilter<VocoderTraits> {
  public:
    VocoderFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(Modulator, 0)
    CORVANE_IMPLEMENT_ROW(Articulation, 1)
    CORVANE_IMPLEMENT_ROW(Mix, 2)
};
