// The noise gate filter: the framework's EffectFilter with the gate's rows, its meter and
// state and processing.
#pragma once

#include "framework/effect_filter.h"
#include "framework/row_methods.h"
#include "squelch_dsp.h"
#include "squelch_traits.h"

class SquelchFilter final : public corvane::EffectFilter<SquelchTraits> {
  public:
    SquelchFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    STDMETHODIMP GetInputLevel(int* level) override {
        return ReadUnderLock(level, [&] { return dsp_.InputLevel(); });
    }
    STDMETHODIMP GetGateState(int* state) override {
        return ReadUnderLock(state, [&] { return dsp_.published().gateState.Load(); });
    }
    CORVANE_IMPLEMENT_ROW(Threshold, SquelchRow::kThreshold)
    CORVANE_IMPLEMENT_ROW(Attack, SquelchRow::kAttack)
    CORVANE_IMPLEMENT_ROW(Release, SquelchRow::kRelease)
};
