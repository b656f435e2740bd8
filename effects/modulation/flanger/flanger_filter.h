// The flanger filter: the framework's EffectFilter with the flanger's interface methods.
#pragma once

#include "flanger_dsp.h"
#include "flanger_traits.h"
#include "framework/effect_filter.h"
#include "framework/row_methods.h"

class FlangerFilter final : public corvane::EffectFilter<FlangerTraits> {
  public:
    FlangerFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(Frequency, 0)
    CORVANE_IMPLEMENT_ROW(Depth, 1)
    CORVANE_IMPLEMENT_ROW(Feedback, 2)
    CORVANE_IMPLEMENT_ROW(Mix, 3)
};
