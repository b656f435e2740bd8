/*
 * Describes the widener's property page as data: three rows, a help map and the query that binds
 * the page to IWidenerParams.
 */
#include "widener_page.h"

#include "widener_params.h"

namespace {

using corvane::HelpContextPair;

// Maps control IDs to help topics. A row's axis control shares its label's topic, as with 19 for
// both in row 1.
constexpr HelpContextPair kWidenerHelp[] = {
    {IDC_ROW1_SLIDER, 3}, {IDC_ROW2_SLIDER, 4},
    {IDC_ROW3_SLIDER, 5}, {IDC_FADER_L, 6},
    {IDC_FADER_R, 7},     {IDC_ROW1_LOW, 8},
    {IDC_ROW2_LOW, 9},    {IDC_ROW3_LOW, 10},
    {IDC_ROW1_HIGH, 11},  {IDC_ROW2_HIGH, 12},
    {IDC_ROW3_HIGH, 13},  {IDC_ROW1_VALUE, 14},
    {IDC_ROW2_VALUE, 15}, {IDC_ROW3_VALUE, 16},
    {IDC_LEVEL_L, 17},    {IDC_LEVEL_R, 18},
    {IDC_ROW1_LABEL, 19}, {IDC_ROW2_LABEL, 20},
    {IDC_ROW3_LABEL, 21}, {IDC_LINK, 22},
    {IDC_ZERO_DB_L, 23},  {IDC_ZERO_DB_R, 24},
    {IDC_ROW1_AXIS, 19},  {IDC_ROW2_AXIS, 20},
    {IDC_ROW3_AXIS, 21},  {0, 2},
};

}  // namespace

// Row order must match kWidenerRows, which bindParams uses to reach each parameter by index.
// Members not named here, such as axisImages and createExtras, keep their defaults.
const corvane::PageDescription kWidenerPage = {
    .rowCount = 3,
    .rows = {{"Depth          %", "%.1f", {0.0f, 100.0f}, corvane::kTemplateRowIds[0]},
             {"Delay         ms", "%.1f", {1.0f, 100.0f}, corvane::kTemplateRowIds[1]},
             {"Low Cut      Hz", "%.1f", {13.0f, 10000.0f}, corvane::kTemplateRowIds[2]}},
    .timerPeriodMs = 500,
    .help = {kWidenerHelp, 2, "WIDENER.HLP"},
    .bindParams = corvane::QueryBoundParams<IWidenerParams, IID_IWidenerParams, kWidenerRows>,
};
