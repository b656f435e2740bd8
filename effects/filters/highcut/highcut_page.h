// The highcut's property page: the biquad filters' three rows and help, the template's axis image
// ids.
#pragma once

#include "effects/filters/biquad_common/biquad_page.h"
#include "framework/page/page_factory.h"
#include "highcut_params.h"
#include "highcut_presets.h"

inline constexpr corvane::PageDescription kHighcutPage = corvane::biquad::BiquadPage(
    kHighcutRowTable, {IDB_AXIS_NONE, IDB_AXIS_X, IDB_AXIS_Y}, "HIGHCUT.HLP",
    corvane::QueryBoundParams<IHighcutParams, IID_IHighcutParams,
                              corvane::biquad::kBiquadRows<IHighcutParams>>);

inline constexpr LPFNNewCOMObject kCreateHighcutPage = corvane::CreatePropertyPage<kHighcutPage>;
