// The mid/side matrix filter: the framework's EffectFilter with the matrix's rows, its two swap
// flags, setter side effects and processing.
#pragma once

#include <cstddef>

#include "framework/effect_filter.h"
#include "framework/row_methods.h"
#include "sumdiff_dsp.h"
#include "sumdiff_traits.h"

class SumDiffFilter final : public corvane::EffectFilter<SumDiffTraits> {
  public:
    SumDiffFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(CenterPos, 0)
    CORVANE_IMPLEMENT_ROW(SideVolume, 1)
    CORVANE_IMPLEMENT_ROW(Smoothing, 2)

    STDMETHODIMP GetInputSwap(int* swap) override;
    STDMETHODIMP SetInputSwap(int swap) override;
    STDMETHODIMP GetOutputSwap(int* swap) override;
    STDMETHODIMP SetOutputSwap(int swap) override;

  private:
    void ApplyExtraWords(const SumDiffBlock& block) override;
};
