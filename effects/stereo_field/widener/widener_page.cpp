#include "widener_page.h"

#include "framework/page/template_help.h"

#include "widener_params.h"

const corvane::PageDescription kWidenerPage = {
    .rowCount = 3,
    .rows = {{"Depth          %", "%.1f", {0.0f, 100.0f}, corvane::kTemplateRowIds[0]},
             {"Delay         ms", "%.1f", {1.0f, 100.0f}, corvane::kTemplateRowIds[1]},
             {"Low Cut      Hz", "%.1f", {13.0f, 10000.0f}, corvane::kTemplateRowIds[2]}},
    .timerPeriodMs = 500,
    .help = {corvane::kTemplateHelp<3>.data(), 2, "WIDENER.HLP"},
    .bindParams = corvane::QueryBoundParams<IWidenerParams, IID_IWidenerParams, kWidenerRows>,
};
