/*
 * Describes the pan's property page: the rows it shows, its axis images, its help and its binding
 * to IPanParams.
 */
#include "pan_page.h"

#include "framework/page/template_help.h"

#include "pan_page_ids.h"
#include "pan_params.h"

const corvane::PageDescription kPanPage = {
    .rows = kPanRowTable,
    .pageRows = kPanPageRows,
    .axisImages = {IDB_PAN_AXIS_NONE, IDB_PAN_AXIS_X, IDB_PAN_AXIS_Y},
    .help = {corvane::kTemplateHelp<2>.data(), 2, "PAN.HLP"},
    .bindParams = corvane::QueryBoundParams<IPanParams, IID_IPanParams, kPanRows>,
};
