// The reducer's property page: the template with two rows.
#pragma once

#include "crusher_params.h"
#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "framework/page/template_help.h"

inline constexpr corvane::PageDescription kCrusherPage = {
    .rows = kCrusherRowTable,
    .help = {corvane::kTemplateHelp<2>.data(), 2, "CRUSHER.HLP"},
    .bindParams = corvane::QueryBoundParams<ICrusherParams, IID_ICrusherParams, kCrusherRows>,
};

inline constexpr LPFNNewCOMObject kCreateCrusherPage = corvane::CreatePropertyPage<kCrusherPage>;
