// The compressor filter: the framework's EffectFilter with the compressor's rows in its slot
// order, its meters and state, setter side effects and processing.
#pragma once

#include "compressor_dsp.h"
#include "compressor_traits.h"
#include "framework/effect_filter.h"
#include "framework/row_methods.h"

class CompressorFilter final : public corvane::EffectFilter<CompressorTraits> {
  public:
    CompressorFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    STDMETHODIMP GetPadAxes(int* ratio, int* threshold, int* attack, int* release,
                            int* gain) override {
        return GetPadAxesImpl({ratio, threshold, attack, release, gain});
    }
    STDMETHODIMP SetPadAxes(int ratio, int threshold, int attack, int release, int gain) override {
        return SetPadAxesImpl({ratio, threshold, attack, release, gain});
    }
    STDMETHODIMP GetInputLevel(float* level) override;
    STDMETHODIMP GetAttenuation(float* level) override;
    STDMETHODIMP GetCompState(int* state) override;
    CORVANE_IMPLEMENT_ROW(Threshold, kThresholdRow)
    CORVANE_IMPLEMENT_ROW(Attack, kAttackRow)
    CORVANE_IMPLEMENT_ROW(Release, kReleaseRow)
    CORVANE_IMPLEMENT_ROW(Ratio, kRatioRow)
    CORVANE_IMPLEMENT_ROW(Gain, kGainRow)
};
