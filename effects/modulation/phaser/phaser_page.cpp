/*
 * Supplies the phaser's property page as constant data: what each row shows and accepts, where its
 * help is, and how the page reaches IPhaserParams.
 */
#include "phaser_page.h"

#include "framework/page/template_help.h"

#include "phaser_params.h"

// Row order must agree with kPhaserRows and with PhaserFilter's row numbers, LFORate 0 to Feedback
// 3.
const corvane::PageDescription kPhaserPage = {
    .rowCount = 4,
    .rows = {{"LFORate    Hz", "%.2f", {0.0f, 4000.0f}, corvane::kTemplateRowIds[0]},
             {"Depth   sample", "%.1f", {0.1f, 10.0f}, corvane::kTemplateRowIds[1]},
             {"BaseFreq   Hz", "%.0f", {10.0f, 10000.0f}, corvane::kTemplateRowIds[2]},
             {"Feedback    %", "%.1f", {0.0f, 100.0f}, corvane::kTemplateRowIds[3]}},
    .help = {corvane::kTemplateHelp<4>.data(), 2, "PHASER.HLP"},
    .bindParams = corvane::QueryBoundParams<IPhaserParams, IID_IPhaserParams, kPhaserRows>,
};
