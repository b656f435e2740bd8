// The rumblecut's property page: the biquad filters' three rows and help, the template's axis image
// ids.
#pragma once

#include "effects/filters/biquad_common/biquad_page.h"
#include "framework/page/page_factory.h"
#include "rumblecut_params.h"
#include "rumblecut_presets.h"

inline constexpr corvane::PageDescription kRumblecutPage = corvane::biquad::BiquadPage(
    kRumblecutRowTable, {IDB_AXIS_NONE, IDB_AXIS_X, IDB_AXIS_Y}, "RUMBLECUT.HLP",
    corvane::QueryBoundParams<IRumblecutParams, IID_IRumblecutParams,
                              corvane::biquad::kBiquadRows<IRumblecutParams>>);

inline constexpr LPFNNewCOMObject kCreateRumblecutPage =
    corvane::CreatePropertyPage<kRumblecutPage>;
