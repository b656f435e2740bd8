// The ring modulator filter: the framework's EffectFilter with the ring modulator's rows, whose
// LFO getters mark the filter dirty, and its processing.
#pragma once

#include "framework/effect_filter.h"
#include "framework/row_methods.h"
#include "sidebands_traits.h"

class SidebandsFilter final : public corvane::EffectFilter<SidebandsTraits> {
  public:
    SidebandsFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(Frequency, 0)
    CORVANE_IMPLEMENT_ROW(Mix, 1)
    CORVANE_IMPLEMENT_ROW_SETTERS(LFORate, 2)
    CORVANE_IMPLEMENT_ROW_SETTERS(LFODepth, 3)
    STDMETHODIMP GetLFORate(float* value, float* low, float* high) override {
        return GetRowImpl(2, value, low, high, true);
    }
    STDMETHODIMP GetLFODepth(float* value, float* low, float* high) override {
        return GetRowImpl(3, value, low, high, true);
    }
};
