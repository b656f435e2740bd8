// The notch's property page: the biquad filters' three rows and help, its own axis image ids.
#pragma once

#include "effects/filters/biquad_common/biquad_page.h"
#include "framework/page/page_factory.h"
#include "notch_params.h"
#include "notch_presets.h"
#include "notch_resource.h"

inline constexpr corvane::PageDescription kNotchPage = corvane::biquad::BiquadPage(
    kNotchRowTable, {IDB_NOTCH_AXIS_NONE, IDB_NOTCH_AXIS_X, IDB_NOTCH_AXIS_Y}, "NOTCH.HLP",
    corvane::QueryBoundParams<INotchParams, IID_INotchParams,
                              corvane::biquad::kBiquadRows<INotchParams>>,
    /*padDragIgnoresKeys=*/true);

inline constexpr LPFNNewCOMObject kCreateNotchPage = corvane::CreatePropertyPage<kNotchPage>;
