// The room reverb's property page: its four rows and help on the page template.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "framework/page/template_help.h"
#include "smallspace_params.h"

inline constexpr corvane::PageDescription kSmallspacePage = {
    .rows = kSmallspaceRowTable,
    .help = {corvane::kTemplateHelp<4>.data(), 2, "SMALLSPACE.HLP"},
    .bindParams =
        corvane::QueryBoundParams<ISmallspaceParams, IID_ISmallspaceParams, kSmallspaceRows>,
};

inline constexpr LPFNNewCOMObject kCreateSmallspacePage =
    corvane::CreatePropertyPage<kSmallspacePage>;
