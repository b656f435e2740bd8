// BiquadFilter: the EffectFilter of the four biquad plug-ins: their row and pad-axis methods. The
// value setters reach the effect's BiquadEffectDsp through the framework; the stream runs one
// gliding biquad per channel.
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

    CORVANE_IMPLEMENT_ROW(Frequency, kFrequencyRow)
    CORVANE_IMPLEMENT_ROW(QFactor, kQFactorRow)
    CORVANE_IMPLEMENT_ROW(Smoothing, kSmoothingRow)

  private:
    using Base::GetRowImpl;
    using Base::SetHighImpl;
    using Base::SetLowImpl;
    using Base::SetValueImpl;
};

}  // namespace corvane::biquad
