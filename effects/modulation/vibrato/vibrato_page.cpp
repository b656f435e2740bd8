/*
 * Describes the vibrato's property page as data: two rows in the order of kVibratoRows with their
 * formats and ranges, the help and the parameter binding.
 */
#include "vibrato_page.h"

#include "framework/page/template_help.h"

#include "vibrato_params.h"

const corvane::PageDescription kVibratoPage = {
    .rowCount = 2,
    .rows = {{"Frequency  Hz", "%.3f", {0.0f, 2000.0f}, corvane::kTemplateRowIds[0]},
             {"Depth          %", "%.1f", {0.0f, 100.0f}, corvane::kTemplateRowIds[1]}},
    .help = {corvane::kTemplateHelp<2>.data(), 2, "VIBRATO.HLP"},
    .bindParams = corvane::QueryBoundParams<IVibratoParams, IID_IVibratoParams, kVibratoRows>,
};
