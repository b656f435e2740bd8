// The multi-delay's property page: six rows, Mix first and the fifth and sixth on their own ids,
// with its own help table.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "taps_help.h"
#include "taps_params.h"

inline constexpr corvane::PageDescription kTapsPage = {
    .rows = kTapsRowTable,
    .pageRows = kTapsPageRows,
    .help = {kTapsHelp, 2, "TAPS.HLP"},
    .bindParams = corvane::QueryBoundParams<ITapsParams, IID_ITapsParams, kTapsRows>,
};

inline constexpr LPFNNewCOMObject kCreateTapsPage = corvane::CreatePropertyPage<kTapsPage>;
