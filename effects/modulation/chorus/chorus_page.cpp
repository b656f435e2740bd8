/*
 * Describes the chorus's property page as constant data: each row's label, number format, range
 * and control ids, then the help table and the parameter binding. Nothing runs here; the page code
 * reads the description.
 */
#include "chorus_page.h"

#include "chorus_page_ids.h"
#include "chorus_params.h"

namespace {

// The entries are positional: label, axis, low, slider, high, value. Swapping two would attach the
// wrong control to the row.
constexpr corvane::RowControlIds kContourIds = {IDC_CONTOUR_LABEL, IDC_CONTOUR_AXIS,
                                                IDC_CONTOUR_LOW,   IDC_CONTOUR_SLIDER,
                                                IDC_CONTOUR_HIGH,  IDC_CONTOUR_VALUE};

// The chorus's help file numbers the Contour row's controls in among the others (and skips
// context 20).
constexpr corvane::HelpContextPair kHelp[] = {
    {1003, 3},  {1004, 4},  {1005, 5},  {1011, 6},  {1012, 7},  {1056, 8},  {1015, 9},  {1008, 10},
    {1009, 11}, {1010, 12}, {1013, 13}, {1014, 14}, {1017, 15}, {1018, 16}, {1025, 17}, {1026, 18},
    {1027, 19}, {1028, 21}, {1029, 22}, {1030, 23}, {1057, 24}, {1058, 25}, {1059, 26}, {1016, 27},
    {1019, 28}, {1020, 29}, {1021, 30}, {1022, 31}, {1031, 32}, {1032, 33}, {1041, 34}, {1042, 28},
    {1043, 29}, {1046, 30}, {1047, 31}, {1048, 35}, {1049, 35}, {0, 2},
};

}  // namespace

// The rows must follow the order of kChorusRows, since the binding knows them by position: Delay
// is index 2 in both. The first four take template ids, while Contour brings its own.
const corvane::PageDescription kChorusPage = {
    .rowCount = 5,
    .rows = {{"Frequency  Hz", "%.2f", {0.0f, 2000.0f}, corvane::kTemplateRowIds[0]},
             {"Depth   sample", "%.0f", {0.0f, 1024.0f}, corvane::kTemplateRowIds[1]},
             {"Delay          ms", "%.1f", {0.0f, 100.0f}, corvane::kTemplateRowIds[2]},
             {"Mix               %", "%.1f", {0.0f, 100.0f}, corvane::kTemplateRowIds[3]},
             {"Contour       Hz", "%.0f", {0.0f, 20000.0f}, kContourIds}},
    .help = {kHelp, 2, "CHORUS.HLP"},
    .bindParams = corvane::QueryBoundParams<IChorusParams, IID_IChorusParams, kChorusRows>,
};
