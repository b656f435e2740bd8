// The echo filter: the framework's EffectFilter with the echo's rows and processing; reading
// the feedback marks the filter dirty.
#pragma once

#include "echo_traits.h"
#include "framework/effect_filter.h"
#include "framework/row_methods.h"

class EchoFilter final : public corvane::EffectFilter<EchoTraits> {
  public:
    EchoFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(Delay, 0)
    CORVANE_IMPLEMENT_ROW(Mix, 1)
    CORVANE_IMPLEMENT_ROW_READ_MARKING_DIRTY(Feedback, 2)
};
