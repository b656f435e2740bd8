// The tremolo filter: the framework's EffectFilter with the tremolo's interface methods.
#pragma once

#include "tremolo_dsp.h"
#include "tremolo_traits.h"
#include "framework/effect_filter.h"
#include "framework/row_methods.h"

class TremoloFilter final : public corvane::EffectFilter<TremoloTraits> {
  public:
    TremoloFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(Rate, 0)
    CORVANE_IMPLEMENT_ROW(Depth, 1)
};
