// The auto-pan filter: the family's ModulationFilter with the auto-pan's interface methods.
#pragma once

#include "rotator_dsp.h"
#include "rotator_traits.h"
#include "effects/modulation/modulation_common/modulation_filter.h"
#include "framework/row_methods.h"

class RotatorFilter final : public corvane::modulation::ModulationFilter<RotatorTraits> {
  public:
    RotatorFilter(LPUNKNOWN outer, HRESULT* result) : ModulationFilter(outer, result) {}

    STDMETHODIMP GetPadAxes(int* pan, int* lfoFreq, int* lfoDepth) override {
        return GetPadAxesImpl({pan, lfoFreq, lfoDepth});
    }
    STDMETHODIMP SetPadAxes(int pan, int lfoFreq, int lfoDepth) override {
        return SetPadAxesImpl({pan, lfoFreq, lfoDepth});
    }
    CORVANE_IMPLEMENT_ROW(Pan, 0)
    CORVANE_IMPLEMENT_ROW(LFOFreq, 1)
    CORVANE_IMPLEMENT_ROW(LFODepth, 2)
};
