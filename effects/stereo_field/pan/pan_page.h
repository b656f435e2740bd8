// The pan's property page: its two rows and help on the page template.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "framework/page/template_help.h"
#include "pan_page_ids.h"
#include "pan_params.h"

inline const corvane::PageDescription kPanPage = {
    .rows = kPanRowTable,
    .pageRows = kPanPageRows,
    .axisImages = {IDB_PAN_AXIS_NONE, IDB_PAN_AXIS_X, IDB_PAN_AXIS_Y},
    .help = {corvane::kTemplateHelp<2>.data(), 2, "PAN.HLP"},
    .bindParams = corvane::QueryBoundParams<IPanParams, IID_IPanParams, kPanRows>,
};

inline constexpr LPFNNewCOMObject kCreatePanPage = corvane::CreatePropertyPage<kPanPage>;
