// The vibrato's property page: its two rows and help on the page template.
#pragma once

#include "vibrato_params.h"
#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "framework/page/template_help.h"

inline constexpr corvane::PageDescription kVibratoPage = {
    .rows = kVibratoRowTable,
    .help = {corvane::kTemplateHelp<2>.data(), 2, "VIBRATO.HLP"},
    .bindParams = corvane::QueryBoundParams<IVibratoParams, IID_IVibratoParams, kVibratoRows>,
};

inline constexpr LPFNNewCOMObject kCreateVibratoPage = corvane::CreatePropertyPage<kVibratoPage>;
