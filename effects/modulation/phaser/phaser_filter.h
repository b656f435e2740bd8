// The phaser filter: the framework's EffectFilter with the phaser's interface methods.
#pragma once

#include "phaser_dsp.h"
#include "phaser_traits.h"
#include "framework/effect_filter.h"
#include "framework/row_methods.h"

class PhaserFilter final : public corvane::EffectFilter<PhaserTraits> {
  public:
    PhaserFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(LFORate, 0)
    CORVANE_IMPLEMENT_ROW(Depth, 1)
    CORVANE_IMPLEMENT_ROW_SETTERS(BaseFreq, 2)
    CORVANE_IMPLEMENT_ROW_SETTERS(Feedback, 3)
    // Reading BaseFreq or Feedback marks the filter dirty, so an open page does at each refresh.
    STDMETHODIMP GetBaseFreq(float* value, float* low, float* high) override {
        return GetRowImpl(2, value, low, high, /*markDirty=*/true);
    }
    STDMETHODIMP GetFeedback(float* value, float* low, float* high) override {
        return GetRowImpl(3, value, low, high, /*markDirty=*/true);
    }
};
