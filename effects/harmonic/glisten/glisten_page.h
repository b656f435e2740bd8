// The harmonic exciter's property page: four rows and the harmonic type and quality lists.
#pragma once

#include "effects/harmonic/common/harmonic_page.h"
#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "glisten_params.h"

// The position gives the meaning: the first string names HarmonicType 1, the second 2.
inline constexpr const char* kGlistenHarmonicTypes[] = {"Odd and Even (Warm)", "Odd (Bright)"};

// Getters and setters are template arguments, so each list is tied to its parameter at compile
// time.
inline constexpr corvane::PagePart kGlistenChoices[] = {
    corvane::ChoiceBox{IDC_CHOICE1, kGlistenHarmonicTypes,
                       corvane::Getter<&IGlistenParams::GetHarmonicType>,
                       corvane::Setter<&IGlistenParams::SetHarmonicType>},
    corvane::ChoiceBox{IDC_CHOICE2, corvane::harmonic::kQualityLevels,
                       corvane::Getter<&IGlistenParams::GetQualityLevel>,
                       corvane::Setter<&IGlistenParams::SetQualityLevel>},
};

// The row table and kGlistenRows both expand CORVANE_GLISTEN_ROWS, so a row added there reaches
// the page and its binding in the same position.
inline constexpr corvane::PageDescription kGlistenPage = {
    .rows = kGlistenRowTable,
    .axisImages = corvane::harmonic::kAxisImages,
    .padVertical = corvane::PadVertical::kFromTop,
    .help = corvane::harmonic::HelpFile("GLISTEN.HLP"),
    .bindParams = corvane::QueryBoundParams<IGlistenParams, IID_IGlistenParams, kGlistenRows>,
    .parts = kGlistenChoices,
};

// With the description as its template argument, this is a creation function for this page alone,
// a plain pointer that needs no extra data.
inline constexpr LPFNNewCOMObject kCreateGlistenPage = corvane::CreatePropertyPage<kGlistenPage>;
