// The isolator's property page: the biquad filters' three rows and help, its own axis image ids.
#pragma once

#include "effects/filters/biquad_common/biquad_page.h"
#include "framework/page/page_factory.h"
#include "isolator_params.h"
#include "isolator_presets.h"
#include "isolator_resource.h"

inline constexpr corvane::PageDescription kIsolatorPage = corvane::biquad::BiquadPage(
    kIsolatorRowTable, {IDB_ISOLATOR_AXIS_NONE, IDB_ISOLATOR_AXIS_X, IDB_ISOLATOR_AXIS_Y},
    "ISOLATOR.HLP",
    corvane::QueryBoundParams<IIsolatorParams, IID_IIsolatorParams,
                              corvane::biquad::kBiquadRows<IIsolatorParams>>);

inline constexpr LPFNNewCOMObject kCreateIsolatorPage = corvane::CreatePropertyPage<kIsolatorPage>;
