// The stereo balance filter: the framework's EffectFilter with the balance's rows, setter side
// effects and processing.
#pragma once

#include "balancer_dsp.h"
#include "balancer_traits.h"
#include "framework/effect_filter.h"
#include "framework/row_methods.h"

class BalancerFilter final : public corvane::EffectFilter<BalancerTraits> {
  public:
    BalancerFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(RMinusLGain, 0)
    CORVANE_IMPLEMENT_ROW(RPlusLGain, 1)
};
