// BiquadFilter: the EffectFilter of the four biquad plug-ins. The value setters hand the working
// cut-off, Q and glide period to the effect's BiquadEffectDsp with the rate stored at that moment;
// the stream runs one gliding biquad per channel.
#pragma once

#include "effects/filters/biquad_common/biquad_traits.h"
#include "framework/effect_filter.h"
#include "framework/row_methods.h"

namespace corvane::biquad {

template <class Traits>
class BiquadFilter final : public EffectFilter<Traits> {
    using Base = EffectFilter<Traits>;

  public:
    BiquadFilter(LPUNKNOWN outer, HRESULT* result) : Base(outer, result) {}

    STDMETHODIMP GetPadAxes(int* frequency, int* qFactor, int* smoothing) override {
        return this->GetPadAxesImpl({frequency, qFactor, smoothing});
    }
    STDMETHODIMP SetPadAxes(int frequency, int qFactor, int smoothing) override {
        return this->SetPadAxesImpl({frequency, qFactor, smoothing});
    }
    CORVANE_IMPLEMENT_ROW(Frequency, kFrequencyRow)
    CORVANE_IMPLEMENT_ROW(QFactor, kQFactorRow)
    CORVANE_IMPLEMENT_ROW(Smoothing, kSmoothingRow)

  private:
    using Base::GetRowImpl;
    using Base::SetHighImpl;
    using Base::SetLowImpl;
    using Base::SetValueImpl;

    void OnValueSet(int row, float value) override {
        const int rate = this->format_.sampleRate.Load();
        switch (row) {
            case kFrequencyRow:
                dsp_.SetFrequency(value, rate);
                break;
            case kQFactorRow:
                dsp_.SetQFactor(value, rate);
                break;
            case kSmoothingRow:
                dsp_.SetSmoothing(value, rate);
                break;
        }
    }

    // Presets and saved streams are often applied before the pins connect: redesign the
    // targets at the stream's own rate, or a 48 kHz stream would be filtered 9 % too high.
    void OnSampleRateChanged() override {
        OnValueSet(kFrequencyRow, this->StoredValue(kFrequencyRow));
        OnValueSet(kQFactorRow, this->StoredValue(kQFactorRow));
    }

    using Base::dsp_;
};

}  // namespace corvane::biquad
