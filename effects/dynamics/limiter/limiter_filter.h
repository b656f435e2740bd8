// The limiter filter: the framework's EffectFilter with the limiter's rows in its slot order,
// its meters and state, setter side effects and processing.
#pragma once

#include "framework/effect_filter.h"
#include "framework/row_methods.h"
#include "limiter_dsp.h"
#include "limiter_traits.h"

class LimiterFilter final : public corvane::EffectFilter<LimiterTraits> {
  public:
    LimiterFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    STDMETHODIMP GetPadAxes(int* ceiling, int* volume, int* release) override {
        return GetPadAxesImpl({ceiling, volume, release});
    }
    STDMETHODIMP SetPadAxes(int ceiling, int volume, int release) override {
        return SetPadAxesImpl({ceiling, volume, release});
    }
    STDMETHODIMP GetInputLevel(int* level) override;
    STDMETHODIMP GetAttenuation(int* level) override;
    STDMETHODIMP GetLimState(int* state) override;
    CORVANE_IMPLEMENT_ROW(Volume, kVolumeRow)
    CORVANE_IMPLEMENT_ROW(Release, kReleaseRow)
    CORVANE_IMPLEMENT_ROW(Ceiling, kCeilingRow)
};
