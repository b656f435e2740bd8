// The quasi-stereo widener filter: the framework's EffectFilter with the widener's rows, setter
// side effects and processing.
#pragma once

#include "framework/effect_filter.h"
#include "framework/row_methods.h"
#include "widener_dsp.h"
#include "widener_traits.h"

class WidenerFilter final : public corvane::EffectFilter<WidenerTraits> {
  public:
    WidenerFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(Depth, 0)
    CORVANE_IMPLEMENT_ROW(Delay, 1)
    CORVANE_IMPLEMENT_ROW(LowCut, 2)
};
