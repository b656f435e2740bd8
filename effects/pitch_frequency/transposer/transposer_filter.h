// The pitch changer filter: the framework's EffectFilter with the pitch changer's rows and
// processing.
#pragma once

#include "framework/effect_filter.h"
#include "framework/row_methods.h"
#include "transposer_traits.h"

class TransposerFilter final : public corvane::EffectFilter<TransposerTraits> {
  public:
    TransposerFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(Pitch, 0)
    CORVANE_IMPLEMENT_ROW(Grain, 1)
    CORVANE_IMPLEMENT_ROW(XFade, 2)
    CORVANE_IMPLEMENT_ROW(Feedback, 3)
    CORVANE_IMPLEMENT_ROW(Mix, 4)
};
