// The chorus filter: the framework's EffectFilter with the chorus's interface methods.
#pragma once

#include "chorus_dsp.h"
#include "chorus_traits.h"
#include "framework/effect_filter.h"
#include "framework/row_methods.h"

class ChorusFilter final : public corvane::EffectFilter<ChorusTraits> {
  public:
    ChorusFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(Frequency, 0)
    CORVANE_IMPLEMENT_ROW(Depth, 1)
    CORVANE_IMPLEMENT_ROW(Delay, 2)
    CORVANE_IMPLEMENT_ROW(Mix, 3)
    CORVANE_IMPLEMENT_ROW(Contour, 4)
};
