// The multi-delay's property page: six rows, Mix first and the fifth and sixth on their own ids,
// with its own help table.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "framework/page/reordered_params.h"
#include "taps_help.h"
#include "taps_params.h"

inline constexpr corvane::PageDescription kTapsPage = {
    .rows = kTapsPageRowTable,
    .help = {kTapsHelp, 2, "TAPS.HLP"},
    .bindParams =
        corvane::QueryReorderedParams<ITapsParams, IID_ITapsParams, kTapsRows, kTapsPageRows>,
};

inline constexpr LPFNNewCOMObject kCreateTapsPage = corvane::CreatePropertyPage<kTapsPage>;
