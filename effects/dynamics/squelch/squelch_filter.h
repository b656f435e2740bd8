// The noise gate filter: the framework's EffectFilter with the gate's rows, its meter and
// state, setter side effects and processing.
#pragma once

#include "framework/effect_filter.h"
#include "framework/row_methods.h"
#include "squelch_dsp.h"
#include "squelch_traits.h"

class SquelchFilter final : public corvane::EffectFilter<SquelchTraits> {
  public:
    SquelchFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    STDMETHODIMP GetPadAxes(int* threshold, int* attack, int* release) override {
        return GetPadAxesImpl({threshold, attack, release});
    }
    STDMETHODIMP SetPadAxes(int threshold, int attack, int release) override {
        return SetPadAxesImpl({threshold, attack, release});
    }
    STDMETHODIMP GetInputLevel(int* level) override;
    STDMETHODIMP GetGateState(int* state) override;
    CORVANE_IMPLEMENT_ROW(Threshold, kThresholdRow)
    CORVANE_IMPLEMENT_ROW(Attack, kAttackRow)
    CORVANE_IMPLEMENT_ROW(Release, kReleaseRow)
};
