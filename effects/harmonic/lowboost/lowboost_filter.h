// The bass maximizer filter: the harmonic processors' template with the maximizer's rows and
// its harmonic type.
#pragma once

#include "effects/harmonic/common/harmonic_filter.h"
#include "framework/row_methods.h"
#include "lowboost_traits.h"

class LowboostFilter final : public corvane::harmonic::HarmonicFilter<LowboostTraits> {
  public:
    LowboostFilter(LPUNKNOWN outer, HRESULT* result) : HarmonicFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(Compression, 0)
    CORVANE_IMPLEMENT_ROW(Harmonics, 1)
    CORVANE_IMPLEMENT_ROW(Crossover, 2)
    CORVANE_IMPLEMENT_ROW(LowCut, 3)
    CORVANE_IMPLEMENT_ROW(Resonance, 4)
    CORVANE_IMPLEMENT_ROW(Mix, 5)
    HARMONIC_IMPLEMENT_CHOICE(HarmonicType, 0)
};
