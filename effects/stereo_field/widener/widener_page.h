// The quasi-stereo widener's property page: its three rows, slower timer and help on the page
// template.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "framework/page/template_help.h"
#include "widener_params.h"

inline const corvane::PageDescription kWidenerPage = {
    .rows = kWidenerRowTable,
    .timerPeriodMs = 500,
    .help = {corvane::kTemplateHelp<3>.data(), 2, "WIDENER.HLP"},
    .bindParams = corvane::QueryBoundParams<IWidenerParams, IID_IWidenerParams, kWidenerRows>,
};

inline constexpr LPFNNewCOMObject kCreateWidenerPage = corvane::CreatePropertyPage<kWidenerPage>;
