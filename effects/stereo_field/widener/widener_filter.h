// The quasi-stereo widener filter: the framework's EffectFilter with the widener's rows, setter
// side effects and processing.
#pragma once

#include "framework/effect_filter.h"
#include "framework/row_methods.h"
#include "widener_dsp.h"
#include "widener_traits.h"

class WidenerFilter final : public corvane::EffectFilter<WidenerTraits> {
  public:
    // Fails with E_OUTOFMEMORY when the delay ring cannot be allocated.
    WidenerFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {
        if (!dsp_.HasRing()) *result = E_OUTOFMEMORY;
    }

    STDMETHODIMP GetPadAxes(int* depth, int* delay, int* lowCut) override {
        return GetPadAxesImpl({depth, delay, lowCut});
    }
    STDMETHODIMP SetPadAxes(int depth, int delay, int lowCut) override {
        return SetPadAxesImpl({depth, delay, lowCut});
    }
    CORVANE_IMPLEMENT_ROW(Depth, 0)
    CORVANE_IMPLEMENT_ROW(Delay, 1)
    CORVANE_IMPLEMENT_ROW(LowCut, 2)

  private:
    void OnValueSet(int row, float value) override;
    void ResetState() override { dsp_.ResetState(format_.sampleRate.Load()); }
    void UpdateCoefficients() override { dsp_.UpdateCoefficients(format_.sampleRate.Load()); }
};
