/*
 * Describes the two-row parameter page as data: labels, number formats, ranges, help topics and
 * the binding to IBroadenerParams.
 */
#include "broadener_page.h"

#include "broadener_params.h"

namespace {

using corvane::HelpContextPair;

// Axis controls share the topic of their row's label, 15 or 16.
constexpr HelpContextPair kBroadenerHelp[] = {
    {IDC_ROW1_SLIDER, 3}, {IDC_ROW2_SLIDER, 4}, {IDC_FADER_L, 5},    {IDC_FADER_R, 6},
    {IDC_ROW1_LOW, 7},    {IDC_ROW2_LOW, 8},    {IDC_ROW1_HIGH, 9},  {IDC_ROW2_HIGH, 10},
    {IDC_ROW1_VALUE, 11}, {IDC_ROW2_VALUE, 12}, {IDC_LEVEL_L, 13},   {IDC_LEVEL_R, 14},
    {IDC_ROW1_LABEL, 15}, {IDC_ROW2_LABEL, 16}, {IDC_LINK, 17},      {IDC_ZERO_DB_L, 18},
    {IDC_ZERO_DB_R, 19},  {IDC_ROW1_AXIS, 15},  {IDC_ROW2_AXIS, 16}, {0, 2},
};

}  // namespace

// Row order must match kBroadenerRows and the row number OnValueSet tests: SLevel is 0, LowCut is
// 1.
const corvane::PageDescription kBroadenerPage = {
    .rowCount = 2,
    .rows = {{"SLevel           ", "%.2f", {0.0f, 3.0f}, corvane::kTemplateRowIds[0]},
             {"LowCut      Hz", "%.1f", {0.0f, 6000.0f}, corvane::kTemplateRowIds[1]}},
    .help = {kBroadenerHelp, 2, "BROADENER.HLP"},
    .bindParams = corvane::QueryBoundParams<IBroadenerParams, IID_IBroadenerParams, kBroadenerRows>,
};
