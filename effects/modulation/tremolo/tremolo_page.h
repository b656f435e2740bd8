// The tremolo's property page: its two rows and help on the page template.
#pragma once

#include "tremolo_params.h"
#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "framework/page/template_help.h"

inline constexpr corvane::PageDescription kTremoloPage = {
    .rows = kTremoloRowTable,
    .help = {corvane::kTemplateHelp<2>.data(), 2, "TREMOLO.HLP"},
    .bindParams = corvane::QueryBoundParams<ITremoloParams, IID_ITremoloParams, kTremoloRows>,
};

inline constexpr LPFNNewCOMObject kCreateTremoloPage = corvane::CreatePropertyPage<kTremoloPage>;
