/*
 * Describes the balance's property page: two percent rows, the right channel's gain first, on the
 * template's controls, with the pad's axis images, the help file and the parameter binding.
 */
#include "balancer_page.h"

#include "framework/page/template_help.h"

#include "balancer_page_ids.h"
#include "balancer_params.h"

const corvane::PageDescription kBalancerPage = {
    .rowCount = 2,
    .rows = {{"R-LGain      %", "%.1f", {0.0f, 100.0f}, corvane::kTemplateRowIds[0]},
             {"R+LGain      %", "%.1f", {0.0f, 100.0f}, corvane::kTemplateRowIds[1]}},
    .axisImages = {IDB_BALANCER_AXIS_NONE, IDB_BALANCER_AXIS_X, IDB_BALANCER_AXIS_Y},
    .help = {corvane::kTemplateHelp<2>.data(), 2, "BALANCER.HLP"},
    .bindParams = corvane::QueryBoundParams<IBalancerParams, IID_IBalancerParams, kBalancerRows>,
};
