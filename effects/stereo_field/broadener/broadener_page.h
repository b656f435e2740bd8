// The broadener's property page: its two rows and help on the page template.
#pragma once

#include "broadener_params.h"
#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "framework/page/template_help.h"

inline constexpr corvane::PageDescription kBroadenerPage = {
    .rows = kBroadenerRowTable,
    .help = {corvane::kTemplateHelp<2>.data(), 2, "BROADENER.HLP"},
    .bindParams = corvane::QueryBoundParams<IBroadenerParams, IID_IBroadenerParams, kBroadenerRows>,
};

inline constexpr LPFNNewCOMObject kCreateBroadenerPage =
    corvane::CreatePropertyPage<kBroadenerPage>;
