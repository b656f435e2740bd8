// The frequency shifter filter: the framework's EffectFilter with the shifter's rows and
// processing.
#pragma once

#include "framework/effect_filter.h"
#include "framework/row_methods.h"
#include "freqslide_traits.h"

class FreqslideFilter final : public corvane::EffectFilter<FreqslideTraits> {
  public:
    FreqslideFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(LFOFreq, 0)
    CORVANE_IMPLEMENT_ROW(LFODepth, 1)
    CORVANE_IMPLEMENT_ROW(Feedback, 2)
    CORVANE_IMPLEMENT_ROW(BaseFreq, 3)
};
