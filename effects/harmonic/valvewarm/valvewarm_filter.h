// The tube/tape saturation filter: the harmonic processors' template with the saturation's rows
// and choices.
#pragma once

#include "effects/harmonic/common/harmonic_filter.h"
#include "framework/row_methods.h"
#include "valvewarm_traits.h"

class ValvewarmFilter final : public corvane::harmonic::HarmonicFilter<ValvewarmTraits> {
  public:
    ValvewarmFilter(LPUNKNOWN outer, HRESULT* result) : HarmonicFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(Warmth, 0)
    CORVANE_IMPLEMENT_ROW(Gain, 1)
    HARMONIC_IMPLEMENT_CHOICE(SaturationType, 0)
    HARMONIC_IMPLEMENT_CHOICE(QualityLevel, 1)
};
