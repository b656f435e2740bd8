/*
 * Describes the balance's two-row property page as constant data, with the generic parameter
 * binding in place of a port of its own.
 */
#include "balancer_page.h"

#include "balancer_page_ids.h"
#include "balancer_params.h"

namespace {

using corvane::HelpContextPair;

// Each axis button shares its row label's help topic: 15 for the first row, 16 for the second.
constexpr HelpContextPair kBalancerHelp[] = {
    {IDC_ROW1_SLIDER, 3}, {IDC_ROW2_SLIDER, 4}, {IDC_FADER_L, 5},    {IDC_FADER_R, 6},
    {IDC_ROW1_LOW, 7},    {IDC_ROW2_LOW, 8},    {IDC_ROW1_HIGH, 9},  {IDC_ROW2_HIGH, 10},
    {IDC_ROW1_VALUE, 11}, {IDC_ROW2_VALUE, 12}, {IDC_LEVEL_L, 13},   {IDC_LEVEL_R, 14},
    {IDC_ROW1_LABEL, 15}, {IDC_ROW2_LABEL, 16}, {IDC_LINK, 17},      {IDC_ZERO_DB_L, 18},
    {IDC_ZERO_DB_R, 19},  {IDC_ROW1_AXIS, 15},  {IDC_ROW2_AXIS, 16}, {0, 2},
};

}  // namespace

// Rows must keep the order of kBalancerRows, or a slider would drive the other channel's gain. The
// 0 to 100 range belongs to the page; the interface itself checks none.
const corvane::PageDescription kBalancerPage = {
    .rowCount = 2,
    .rows = {{"R-LGain      %", "%.1f", {0.0f, 100.0f}, corvane::kTemplateRowIds[0]},
             {"R+LGain      %", "%.1f", {0.0f, 100.0f}, corvane::kTemplateRowIds[1]}},
    .axisImages = {IDB_BALANCER_AXIS_NONE, IDB_BALANCER_AXIS_X, IDB_BALANCER_AXIS_Y},
    .help = {kBalancerHelp, 2, "BALANCER.HLP"},
    .bindParams = corvane::QueryBoundParams<IBalancerParams, IID_IBalancerParams, kBalancerRows>,
};
