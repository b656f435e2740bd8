// The tube/tape saturation's property page: two rows and the saturation type and quality lists.
#pragma once

#include "effects/harmonic/common/harmonic_page.h"
#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "valvewarm_params.h"

// The order of the names carries meaning: the presets number the types from 1, so 1 and 2 are the
// tube entries and 3 and 4 the tape ones. "[FP] Warm Tape" stores 4, the last name here.
inline constexpr const char* kValvewarmSaturationTypes[] = {"Tube Type1", "Tube Type2",
                                                            "Tape Type1", "Tape Type2"};

// Getter and setter are template arguments, so each pair is checked against IValvewarmParams when
// compiled and the whole table stays a constant.
inline constexpr corvane::PagePart kValvewarmChoices[] = {
    corvane::ChoiceBox{IDC_CHOICE1, kValvewarmSaturationTypes,
                       corvane::Getter<&IValvewarmParams::GetSaturationType>,
                       corvane::Setter<&IValvewarmParams::SetSaturationType>},
    corvane::ChoiceBox{IDC_CHOICE2, corvane::harmonic::kQualityLevels,
                       corvane::Getter<&IValvewarmParams::GetQualityLevel>,
                       corvane::Setter<&IValvewarmParams::SetQualityLevel>},
};

// The rows shown and the rows bound both expand CORVANE_VALVEWARM_ROWS, so their order and count
// cannot drift apart.
inline constexpr corvane::PageDescription kValvewarmPage = {
    .rows = kValvewarmRowTable,
    .axisImages = corvane::harmonic::kAxisImages,
    .padVertical = corvane::PadVertical::kFromTop,
    .help = corvane::harmonic::HelpFile("Valvewarm.HLP"),
    .bindParams = corvane::QueryBoundParams<IValvewarmParams, IID_IValvewarmParams, kValvewarmRows>,
    .parts = kValvewarmChoices,
};

// The description goes in as a template argument, which leaves a plain function that fits
// LPFNNewCOMObject.
inline constexpr LPFNNewCOMObject kCreateValvewarmPage =
    corvane::CreatePropertyPage<kValvewarmPage>;
