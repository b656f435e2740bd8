// The pan filter: the framework's EffectFilter with the pan's rows, its spare triple, setter
// side effects and processing on the fine level table.
#pragma once

#include "framework/effect_filter.h"
#include "framework/row_methods.h"
#include "pan_dsp.h"
#include "pan_traits.h"

class PanFilter final : public corvane::EffectFilter<PanTraits> {
  public:
    PanFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(Pan, 0)
    CORVANE_IMPLEMENT_ROW(Volume, 1)

    // Reading the spare triple marks the filter dirty.
    STDMETHODIMP GetSpare(float* value, float* low, float* high) override {
        return GetRowImpl(kSpareRow, value, low, high, /*markDirty=*/true);
    }
    STDMETHODIMP SetSpare(float value) override { return SetValueImpl(kSpareRow, value); }
    STDMETHODIMP SetSpareLow(float low) override { return SetLowImpl(kSpareRow, low); }
    STDMETHODIMP SetSpareHigh(float high) override { return SetHighImpl(kSpareRow, high); }

  private:
    static constexpr int kSpareRow = 2;
};
