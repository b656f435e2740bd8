// The mid/side matrix's property page: its three rows, ModeToggles and help on the page
// template.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "framework/page/template_help.h"
#include "sumdiff_page_ids.h"
#include "sumdiff_params.h"

// Above the rows: the IN toggle exchanges the input roles, the OUT toggle the output roles.
inline const corvane::PagePart kSumDiffModeToggles[] = {
    corvane::ModeToggle{IDC_INPUT_SWAP, IDB_INPUT_STRAIGHT, IDB_INPUT_CROSSED,
                        corvane::Getter<&ISumDiffParams::GetInputSwap>,
                        corvane::Setter<&ISumDiffParams::SetInputSwap>},
    corvane::ModeToggle{IDC_OUTPUT_SWAP, IDB_OUTPUT_STRAIGHT, IDB_OUTPUT_CROSSED,
                        corvane::Getter<&ISumDiffParams::GetOutputSwap>,
                        corvane::Setter<&ISumDiffParams::SetOutputSwap>},
};

inline const corvane::PageDescription kSumDiffPage = {
    .rows = kSumDiffRowTable,
    .axisImages = {IDB_SUMDIFF_AXIS_NONE, IDB_SUMDIFF_AXIS_X, IDB_SUMDIFF_AXIS_Y},
    // The ModeToggles have no entry: help on them opens the general topic.
    .help = {corvane::kTemplateHelp<3>.data(), 2, "SUMDIFF.HLP"},
    .bindParams = corvane::QueryBoundParams<ISumDiffParams, IID_ISumDiffParams, kSumDiffRows>,
    .parts = kSumDiffModeToggles,
};

inline constexpr LPFNNewCOMObject kCreateSumDiffPage = corvane::CreatePropertyPage<kSumDiffPage>;
