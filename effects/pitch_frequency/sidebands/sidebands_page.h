// The ring modulator's property page: the template with four rows, the right fader on id 1006,
// a 100 ms timer and its own help table.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "sidebands_help.h"
#include "sidebands_params.h"

inline constexpr corvane::PageDescription kSidebandsPage = {
    .rows = kSidebandsRowTable,
    .rightFader = {IDC_SIDEBANDS_FADER_R, IDC_LEVEL_R, IDC_ZERO_DB_R},
    .timerPeriodMs = 100,
    .help = {kSidebandsHelp.data(), 2, "SIDEBANDS.HLP"},
    .bindParams = corvane::QueryBoundParams<ISidebandsParams, IID_ISidebandsParams, kSidebandsRows,
                                            kSidebandsPadAxisArgumentRows>,
};

inline constexpr LPFNNewCOMObject kCreateSidebandsPage =
    corvane::CreatePropertyPage<kSidebandsPage>;
