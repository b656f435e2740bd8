// The stereo broadener filter: the framework's EffectFilter with the broadener's rows, setter
// side effects and processing.
#pragma once

#include "broadener_dsp.h"
#include "broadener_traits.h"
#include "framework/effect_filter.h"
#include "framework/row_methods.h"

class BroadenerFilter final : public corvane::EffectFilter<BroadenerTraits> {
  public:
    BroadenerFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(SLevel, 0)
    CORVANE_IMPLEMENT_ROW(LowCut, 1)
};
