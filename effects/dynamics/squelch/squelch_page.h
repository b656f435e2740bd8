// The noise gate's property page: three rows on the template, the input meter and the "Gate"
// light.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"

#include "framework/page/template_help.h"
#include "squelch_page_ids.h"
#include "squelch_params.h"

// The page description's tables.
namespace corvane::squelch_page {

// The bar keeps the control's default range 0..100 for -100..0 dB; the meter and the light
// skip the tick that refreshes after a repaint.
inline constexpr PagePart kMeterAndLight[] = {
    LevelMeter{IDC_SQUELCH_INPUT_METER, 0, 100, Getter<&ISquelchParams::GetInputLevel>, 100, true},
    StateLight{IDC_SQUELCH_LIGHT, Getter<&ISquelchParams::GetGateState>, 1, 1, true},
};

}  // namespace corvane::squelch_page

inline constexpr corvane::PageDescription kSquelchPage = {
    .rows = kSquelchRowTable,
    .timerPeriodMs = 100,
    // Driven by the pad's Y axis, the Threshold ends at whole decibels.
    .wholeOnPadYRows = 1u << SquelchRow::kThreshold,
    // The meter and the light have no entry and open context 2.
    .help = {corvane::kTemplateHelp<3>.data(), 2, "SQUELCH.HLP"},
    .bindParams = corvane::QueryBoundParams<ISquelchParams, IID_ISquelchParams, kSquelchRows>,
    .parts = corvane::squelch_page::kMeterAndLight,
};

inline constexpr LPFNNewCOMObject kCreateSquelchPage = corvane::CreatePropertyPage<kSquelchPage>;
