// The flanger's property page: its four rows and help on the page template.
#pragma once

#include "flanger_params.h"
#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "framework/page/template_help.h"

inline constexpr corvane::PageDescription kFlangerPage = {
    .rows = kFlangerRowTable,
    .help = {corvane::kTemplateHelp<4>.data(), 2, "FLANGER.HLP"},
    .bindParams = corvane::QueryBoundParams<IFlangerParams, IID_IFlangerParams, kFlangerRows>,
};

inline constexpr LPFNNewCOMObject kCreateFlangerPage = corvane::CreatePropertyPage<kFlangerPage>;
