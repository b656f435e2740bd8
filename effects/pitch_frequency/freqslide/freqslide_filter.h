// The frequency shifter filter: the framework's EffectFilter with the shifter's rows, whose Hz
// values are stored with the 1e-19 offset added, and its processing.
#pragma once

#include "framework/effect_filter.h"
#include "framework/row_methods.h"
#include "freqslide_traits.h"

class FreqslideFilter final : public corvane::EffectFilter<FreqslideTraits> {
  public:
    FreqslideFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    STDMETHODIMP GetPadAxes(int* lfoFreq, int* lfoDepth, int* feedback, int* baseFreq) override {
        return GetPadAxesImpl({lfoFreq, lfoDepth, feedback, baseFreq});
    }
    STDMETHODIMP SetPadAxes(int lfoFreq, int lfoDepth, int feedback, int baseFreq) override {
        return SetPadAxesImpl({lfoFreq, lfoDepth, feedback, baseFreq});
    }
    CORVANE_IMPLEMENT_ROW(LFOFreq, 0)
    CORVANE_IMPLEMENT_ROW(LFODepth, 1)
    CORVANE_IMPLEMENT_ROW(Feedback, 2)
    CORVANE_IMPLEMENT_ROW(BaseFreq, 3)

  private:
    // The Hz rows keep v + 1e-19; the processing's setter, given v, adds the same offset.
    HRESULT SetValueImpl(int row, float value) {
        if (row == kFeedbackRow) return EffectFilter::SetValueImpl(row, value);
        return StoreField(FreqslideTraits::kLayout.value[row],
                          corvane::freqslide::FreqslideControls::WithOffset(value),
                          [&] { OnValueSet(row, value); });
    }

    static constexpr int kFeedbackRow = 2;
};
