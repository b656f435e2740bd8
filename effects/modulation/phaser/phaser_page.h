// The phaser's property page: its four rows and help on the page template.
#pragma once

#include "phaser_params.h"
#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "framework/page/template_help.h"

inline constexpr corvane::PageDescription kPhaserPage = {
    .rows = kPhaserRowTable,
    .help = {corvane::kTemplateHelp<4>.data(), 2, "PHASER.HLP"},
    .bindParams = corvane::QueryBoundParams<IPhaserParams, IID_IPhaserParams, kPhaserRows>,
};

inline constexpr LPFNNewCOMObject kCreatePhaserPage = corvane::CreatePropertyPage<kPhaserPage>;
