// The single delay's property page: Mix and Delay on the page template (the spare triple has no
// row), with the template's two-row help.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "framework/page/page_resource_ids.h"
#include "framework/page/template_help.h"
#include "monotap_page_ids.h"
#include "monotap_params.h"

inline constexpr corvane::PageDescription kMonotapPage = {
    .rows = kMonotapRowTable,
    .pageRows = kMonotapPageRows,
    .axisImages = {IDB_MONOTAP_AXIS_NONE, IDB_AXIS_X, IDB_MONOTAP_AXIS_Y},
    .help = {corvane::kTemplateHelp<2>.data(), 2, "MONOTAP.HLP"},
    .bindParams = corvane::QueryBoundParams<IMonotapParams, IID_IMonotapParams, kMonotapRows>,
};

inline constexpr LPFNNewCOMObject kCreateMonotapPage = corvane::CreatePropertyPage<kMonotapPage>;
