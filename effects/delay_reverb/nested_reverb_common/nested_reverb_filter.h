// The filter both nested allpass reverbs are: the framework's EffectFilter with the four rows
// of their shared interface shape.
#pragma once

#include "framework/effect_filter.h"
#include "framework/row_methods.h"

namespace corvane::nested_reverb {

template <class Traits>
class NestedReverbFilter final : public EffectFilter<Traits> {
  public:
    NestedReverbFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter<Traits>(outer, result) {}

    using EffectFilter<Traits>::GetRowImpl;
    using EffectFilter<Traits>::SetValueImpl;
    using EffectFilter<Traits>::SetLowImpl;
    using EffectFilter<Traits>::SetHighImpl;

    CORVANE_IMPLEMENT_ROW(Diffusion, 0)
    CORVANE_IMPLEMENT_ROW(Brightness, 1)
    CORVANE_IMPLEMENT_ROW(Feedback, 2)
    CORVANE_IMPLEMENT_ROW(Mix, 3)
};

}  // namespace corvane::nested_reverb
