/*
 * Describes the tremolo's property page as data: two rows in the order of kTremoloRows with their
 * formats and ranges, the help and the parameter binding.
 */
#include "tremolo_page.h"

#include "framework/page/template_help.h"

#include "tremolo_params.h"

const corvane::PageDescription kTremoloPage = {
    .rowCount = 2,
    .rows = {{"Rate           Hz", "%.3f", {0.0f, 2000.0f}, corvane::kTemplateRowIds[0]},
             {"Depth           %", "%.1f", {0.0f, 100.0f}, corvane::kTemplateRowIds[1]}},
    .help = {corvane::kTemplateHelp<2>.data(), 2, "TREMOLO.HLP"},
    .bindParams = corvane::QueryBoundParams<ITremoloParams, IID_ITremoloParams, kTremoloRows>,
};
