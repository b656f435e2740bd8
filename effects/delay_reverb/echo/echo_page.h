// The echo's property page: its three rows and help on the page template.
#pragma once

#include "echo_params.h"
#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "framework/page/template_help.h"

inline constexpr corvane::PageDescription kEchoPage = {
    .rows = kEchoRowTable,
    .timerPeriodMs = 100,
    .help = {corvane::kTemplateHelp<3>.data(), 2, "ECHO.HLP"},
    .bindParams = corvane::QueryBoundParams<IEchoParams, IID_IEchoParams, kEchoRows>,
};

inline constexpr LPFNNewCOMObject kCreateEchoPage = corvane::CreatePropertyPage<kEchoPage>;
