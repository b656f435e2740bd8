// The bass maximizer's property page: six rows and the harmonic type list.
#pragma once

#include "effects/harmonic/common/harmonic_page.h"
#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "lowboost_params.h"

// The order carries meaning, since type 1 must be the "Odd and Even" entry.
inline constexpr const char* kLowboostHarmonicTypes[] = {"Odd and Even", "Odd"};

// One box only, as the block holds a single choice word.
inline constexpr corvane::PagePart kLowboostChoices[] = {
    corvane::ChoiceBox{IDC_CHOICE1, kLowboostHarmonicTypes,
                       corvane::Getter<&ILowboostParams::GetHarmonicType>,
                       corvane::Setter<&ILowboostParams::SetHarmonicType>},
};

// The rows come from the same CORVANE_LOWBOOST_ROWS list as the parameter binding, so a row added
// there reaches both in the same position.
inline constexpr corvane::PageDescription kLowboostPage = {
    .rows = kLowboostRowTable,
    .axisImages = corvane::harmonic::kAxisImages,
    .padVertical = corvane::PadVertical::kFromTop,
    .help = corvane::harmonic::HelpFile("LOWBOOST.HLP"),
    .bindParams = corvane::QueryBoundParams<ILowboostParams, IID_ILowboostParams, kLowboostRows>,
    .parts = kLowboostChoices,
};

// The module macro in the filter's source takes this pointer as the page's factory.
inline constexpr LPFNNewCOMObject kCreateLowboostPage = corvane::CreatePropertyPage<kLowboostPage>;
