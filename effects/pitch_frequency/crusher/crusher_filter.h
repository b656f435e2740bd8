// The reducer filter: the framework's EffectFilter with the reducer's rows and processing.
#pragma once

#include "crusher_traits.h"
#include "framework/effect_filter.h"
#include "framework/row_methods.h"

class CrusherFilter final : public corvane::EffectFilter<CrusherTraits> {
  public:
    CrusherFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(BitDepth, 0)
    CORVANE_IMPLEMENT_ROW(Rate, 1)
};
