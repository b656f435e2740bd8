/*
 * Describes the auto-pan's property page as data: row texts, number formats and ranges, axis
 * images, timer and input behaviour, help, and the function that binds the parameter interface.
 */
#include "rotator_page.h"

#include "framework/page/template_help.h"
#include "rotator_page_ids.h"
#include "rotator_params.h"

namespace {

// The template's table, ended by the context any other control opens here.
constexpr auto kHelp = [] {
    // The last pair becomes id 0, the end mark, with context 1; the pairs before it stay as the
    // template gives them.
    auto table = corvane::TemplateHelpTable<3>();
    table.back() = {0, 1};
    return table;
}();

}  // namespace

const corvane::PageDescription kRotatorPage = {
    .rowCount = 3,
    .rows = {{"Pan        L<>R", "%.1f", {-100.0f, 100.0f}, corvane::kTemplateRowIds[0]},
             {"LFOFreq     Hz", "%.2f", {0.01f, 2000.0f}, corvane::kTemplateRowIds[1]},
             {"LFODepth    %", "%.1f", {0.0f, 100.0f}, corvane::kTemplateRowIds[2]}},
    .axisImages = {IDB_ROTATOR_AXIS_NONE, IDB_ROTATOR_AXIS_X, IDB_ROTATOR_AXIS_Y},
    .timerPeriodMs = 100,
    .firstTickOnlyDrawsMarker = true,
    .ignoreInputWhileDetached = true,
    .sliderMinimum = 1,
    .help = {kHelp.data(), 1, "ROTATOR.HLP"},
    .bindParams = corvane::QueryBoundParams<IRotatorParams, IID_IRotatorParams, kRotatorRows>,
};
