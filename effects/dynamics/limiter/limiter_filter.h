// The limiter filter: the framework's EffectFilter with the limiter's rows in its slot order,
// its meters and state and processing.
#pragma once

#include "framework/effect_filter.h"
#include "framework/row_methods.h"
#include "limiter_dsp.h"
#include "limiter_traits.h"

class LimiterFilter final : public corvane::EffectFilter<LimiterTraits> {
  public:
    LimiterFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    STDMETHODIMP GetInputLevel(int* level) override {
        return ReadUnderLock(level, [&] { return dsp_.InputLevel(); });
    }
    STDMETHODIMP GetAttenuation(int* level) override {
        return ReadUnderLock(level, [&] { return dsp_.Attenuation(); });
    }
    STDMETHODIMP GetLimState(int* state) override {
        return ReadUnderLock(state, [&] { return dsp_.published().state.Load(); });
    }
    CORVANE_IMPLEMENT_ROW(Volume, LimiterRow::kVolume)
    CORVANE_IMPLEMENT_ROW(Release, LimiterRow::kRelease)
    CORVANE_IMPLEMENT_ROW(Ceiling, LimiterRow::kCeiling)
};
