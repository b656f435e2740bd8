/*
 * Describes the mid/side matrix's property page to the page template as one constant, which also
 * names the functions that bind the page to its filter and create its two toggles.
 */
#include "sumdiff_page.h"

#include "framework/page/template_help.h"

#include "sumdiff_mode_toggles.h"
#include "sumdiff_page_ids.h"
#include "sumdiff_page_port.h"

// The labels, formats and limits repeat those in CORVANE_SUMDIFF_ROWS, so a change to one needs
// the other.
const corvane::PageDescription kSumDiffPage = {
    .rowCount = 3,
    .rows = {{"Center Pos  deg", "%.1f", {-90.0f, 90.0f}, corvane::kTemplateRowIds[0]},
             {"Side Volume dB", "%.1f", {-96.0f, 6.0f}, corvane::kTemplateRowIds[1]},
             {"Smoothing    %", "%.1f", {0.0f, 100.0f}, corvane::kTemplateRowIds[2]}},
    .axisImages = {IDB_SUMDIFF_AXIS_NONE, IDB_SUMDIFF_AXIS_X, IDB_SUMDIFF_AXIS_Y},
    // The ModeToggles have no entry: help on them opens the general topic.
    .help = {corvane::kTemplateHelp<3>.data(), 2, "SUMDIFF.HLP"},
    .bindParams = kBindSumDiffPage,
    .createExtras = CreateSumDiffModeToggles,
};
