// The stereo balance filter: the framework's EffectFilter with the balance's rows, setter side
// effects and processing.
#pragma once

#include "balancer_dsp.h"
#include "balancer_traits.h"
#include "dsp/level_gain_table.h"
#include "framework/effect_filter.h"
#include "framework/row_methods.h"

// Implements the balance's COM interface on top of EffectFilter, which receives the two rows by
// index. The same index comes back in OnValueSet, which hands the new value to the processing
// object, so 0 must stay R-LGain and 1 R+LGain here, in the pad axis lists and in the page's row
// table.
class BalancerFilter final : public corvane::EffectFilter<BalancerTraits> {
  public:
    BalancerFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    STDMETHODIMP GetPadAxes(int* rMinusLGain, int* rPlusLGain) override {
        return GetPadAxesImpl({rMinusLGain, rPlusLGain});
    }
    STDMETHODIMP SetPadAxes(int rMinusLGain, int rPlusLGain) override {
        return SetPadAxesImpl({rMinusLGain, rPlusLGain});
    }
    CORVANE_IMPLEMENT_ROW(RMinusLGain, 0)
    CORVANE_IMPLEMENT_ROW(RPlusLGain, 1)

  private:
    void OnValueSet(int row, float value) override;
    void ResetState() override { dsp_.ResetState(); }
    void Process(BYTE* data, long length) override;

    corvane::balancer::BalancerDsp dsp_;
    corvane::dsp::LevelGainTable levels_;
};
