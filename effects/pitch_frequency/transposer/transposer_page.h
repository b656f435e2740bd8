// The pitch changer's property page: five rows, trackbars and faders from position 1, a typed
// bound that passes the other landing one unit past it (rows 1 to 4), and its own help table.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "transposer_help.h"
#include "transposer_params.h"

inline constexpr corvane::RowEditRules kTransposerEditRules[] = {
    {.boundRule = corvane::BoundRule::kStepApart},
    {.boundRule = corvane::BoundRule::kStepApart},
    {.boundRule = corvane::BoundRule::kStepApart},
    {.boundRule = corvane::BoundRule::kStepApart},
};

inline constexpr corvane::PageDescription kTransposerPage = {
    .rows = kTransposerRowTable,
    .sliderMinimum = 1,
    .rowEditRules = kTransposerEditRules,
    .help = {kTransposerHelp.data(), 2, "TRANSPOSER.HLP"},
    .bindParams =
        corvane::QueryBoundParams<ITransposerParams, IID_ITransposerParams, kTransposerRows>,
};

inline constexpr LPFNNewCOMObject kCreateTransposerPage =
    corvane::CreatePropertyPage<kTransposerPage>;
