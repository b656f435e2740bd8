// The harmonic exciter filter: the harmonic processors' template with the exciter's rows and
// choices.
#pragma once

#include "effects/harmonic/common/harmonic_filter.h"
#include "framework/row_methods.h"
#include "glisten_traits.h"

class GlistenFilter final : public corvane::harmonic::HarmonicFilter<GlistenTraits> {
  public:
    GlistenFilter(LPUNKNOWN outer, HRESULT* result) : HarmonicFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(Harmonics, 0)
    CORVANE_IMPLEMENT_ROW(Dynamics, 1)
    CORVANE_IMPLEMENT_ROW(Crossover, 2)
    CORVANE_IMPLEMENT_ROW(SpectralMix, 3)
    HARMONIC_IMPLEMENT_CHOICE(HarmonicType, 0)
    HARMONIC_IMPLEMENT_CHOICE(QualityLevel, 1)
};
