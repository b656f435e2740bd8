// The hall reverb's property page: its four rows and help on the page template.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "framework/page/template_help.h"
#include "bigspace_params.h"

inline constexpr corvane::PageDescription kBigspacePage = {
    .rows = kBigspaceRowTable,
    .help = {corvane::kTemplateHelp<4>.data(), 2, "BIGSPACE.HLP"},
    .bindParams = corvane::QueryBoundParams<IBigspaceParams, IID_IBigspaceParams, kBigspaceRows>,
};

inline constexpr LPFNNewCOMObject kCreateBigspacePage = corvane::CreatePropertyPage<kBigspacePage>;
