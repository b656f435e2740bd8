// The vibrato filter: the framework's EffectFilter with the vibrato's interface methods.
#pragma once

#include "vibrato_dsp.h"
#include "vibrato_traits.h"
#include "framework/effect_filter.h"
#include "framework/row_methods.h"

class VibratoFilter final : public corvane::EffectFilter<VibratoTraits> {
  public:
    VibratoFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(Frequency, 0)
    CORVANE_IMPLEMENT_ROW(Depth, 1)
};
