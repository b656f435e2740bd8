// The auto-pan filter: the framework's EffectFilter with the auto-pan's interface methods.
#pragma once

#include "rotator_dsp.h"
#include "rotator_traits.h"
#include "framework/effect_filter.h"
#include "framework/row_methods.h"

class RotatorFilter final : public corvane::EffectFilter<RotatorTraits> {
  public:
    RotatorFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(Pan, 0)
    CORVANE_IMPLEMENT_ROW(LFOFreq, 1)
    CORVANE_IMPLEMENT_ROW(LFODepth, 2)
};
