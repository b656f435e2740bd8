// The single delay filter: the framework's EffectFilter with the single delay's rows and
// processing; reading the spare triple marks the filter dirty.
#pragma once

#include "framework/effect_filter.h"
#include "framework/row_methods.h"
#include "monotap_traits.h"

class MonotapFilter final : public corvane::EffectFilter<MonotapTraits> {
  public:
    MonotapFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(Delay, 0)
    CORVANE_IMPLEMENT_ROW(Mix, 1)
    CORVANE_IMPLEMENT_ROW_READ_MARKING_DIRTY(Spare, 2)
};
