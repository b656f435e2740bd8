/*
 * Describes the widener's property page to the template: rows, 500 ms timer, help and parameter
 * binding.
 */
#include "widener_page.h"

#include "framework/page/template_help.h"

#include "widener_params.h"

const corvane::PageDescription kWidenerPage = {
    .rows = kWidenerRowTable,
    .timerPeriodMs = 500,
    .help = {corvane::kTemplateHelp<3>.data(), 2, "WIDENER.HLP"},
    .bindParams = corvane::QueryBoundParams<IWidenerParams, IID_IWidenerParams, kWidenerRows>,
};
