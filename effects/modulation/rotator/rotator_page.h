// The auto-pan's property page: three rows on trackbars and faders from 1, a 100 ms timer whose
// first tick only draws the marker, no input while detached, its own axis images and help context 1
// for other controls.
#pragma once

#include "rotator_page_ids.h"
#include "rotator_params.h"
#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "framework/page/template_help.h"

// The template's table, ended by the context any other control opens on this page.
inline constexpr auto kRotatorHelp = [] {
    auto table = corvane::TemplateHelpTable<3>();
    table.back() = {0, 1};
    return table;
}();

inline constexpr corvane::PageDescription kRotatorPage = {
    .rows = kRotatorRowTable,
    .axisImages = {IDB_ROTATOR_AXIS_NONE, IDB_ROTATOR_AXIS_X, IDB_ROTATOR_AXIS_Y},
    .timerPeriodMs = 100,
    .firstTickOnlyDrawsMarker = true,
    .ignoreInputWhileDetached = true,
    .sliderMinimum = 1,
    .help = {kRotatorHelp.data(), 1, "ROTATOR.HLP"},
    .bindParams = corvane::QueryBoundParams<IRotatorParams, IID_IRotatorParams, kRotatorRows>,
};

inline constexpr LPFNNewCOMObject kCreateRotatorPage = corvane::CreatePropertyPage<kRotatorPage>;
