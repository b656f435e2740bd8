// The tremolo filter: the family's ModulationFilter with the tremolo's interface methods.
#pragma once

#include "tremolo_dsp.h"
#include "tremolo_traits.h"
#include "effects/modulation/modulation_common/modulation_filter.h"
#include "framework/row_methods.h"

class TremoloFilter final : public corvane::modulation::ModulationFilter<TremoloTraits> {
  public:
    TremoloFilter(LPUNKNOWN outer, HRESULT* result) : ModulationFilter(outer, result) {}

    STDMETHODIMP GetPadAxes(int* rate, int* depth) override {
        return GetPadAxesImpl({rate, depth});
    }
    STDMETHODIMP SetPadAxes(int rate, int depth) override { return SetPadAxesImpl({rate, depth}); }
    CORVANE_IMPLEMENT_ROW(Rate, 0)
    CORVANE_IMPLEMENT_ROW(Depth, 1)
};
