// The stereo balance's property page: its two rows and help on the page template.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "framework/page/template_help.h"
#include "balancer_page_ids.h"
#include "balancer_params.h"

inline const corvane::PageDescription kBalancerPage = {
    .rows = kBalancerRowTable,
    .axisImages = {IDB_BALANCER_AXIS_NONE, IDB_BALANCER_AXIS_X, IDB_BALANCER_AXIS_Y},
    .help = {corvane::kTemplateHelp<2>.data(), 2, "BALANCER.HLP"},
    .bindParams = corvane::QueryBoundParams<IBalancerParams, IID_IBalancerParams, kBalancerRows>,
};

inline constexpr LPFNNewCOMObject kCreateBalancerPage = corvane::CreatePropertyPage<kBalancerPage>;
