// The multi-delay filter: the framework's EffectFilter with the multi-delay's rows and
// processing.
#pragma once

#include "framework/effect_filter.h"
#include "framework/row_methods.h"
#include "taps_traits.h"

class TapsFilter final : public corvane::EffectFilter<TapsTraits> {
  public:
    TapsFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(Mix, 5)
    CORVANE_IMPLEMENT_ROW(Delay1, 0)
    CORVANE_IMPLEMENT_ROW(Delay2, 1)
    CORVANE_IMPLEMENT_ROW(AttDel1, 2)
    CORVANE_IMPLEMENT_ROW(AttDel2, 3)
    CORVANE_IMPLEMENT_ROW(AttDel3, 4)
};
