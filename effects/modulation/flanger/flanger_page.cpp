/*
 * Describes the flanger's property page as data: labels, number formats, ranges and control ids,
 * with the help entry and the function that binds the page to IFlangerParams.
 */
#include "flanger_page.h"

#include "framework/page/template_help.h"

#include "flanger_params.h"

// Rows go by position, so their order must match the indices 0 to 3 that FlangerFilter's interface
// methods use.
const corvane::PageDescription kFlangerPage = {
    .rowCount = 4,
    .rows = {{"Frequency  Hz", "%.2f", {0.0f, 2000.0f}, corvane::kTemplateRowIds[0]},
             {"Depth  sample", "%.0f", {0.0f, 1024.0f}, corvane::kTemplateRowIds[1]},
             {"Feedback    %", "%.1f", {0.0f, 100.0f}, corvane::kTemplateRowIds[2]},
             {"Mix               %", "%.1f", {0.0f, 100.0f}, corvane::kTemplateRowIds[3]}},
    .help = {corvane::kTemplateHelp<4>.data(), 2, "FLANGER.HLP"},
    .bindParams = corvane::QueryBoundParams<IFlangerParams, IID_IFlangerParams, kFlangerRows>,
};
