// The limiter's property page: three rows (the third on the template's fourth-row ids), a pad
// whose vertical axis runs top-down, two meters and the "Lim" light.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"

#include "framework/page/template_help.h"
#include "limiter_page_ids.h"
#include "limiter_params.h"

// The page description's tables.
namespace corvane::limiter_page {

// Both bars span -40..0 dB and follow every tick, the repaint refresh included.
inline constexpr PagePart kMetersAndLight[] = {
    LevelMeter{IDC_LIMITER_INPUT_METER, 0, 40, Getter<&ILimiterParams::GetInputLevel>},
    LevelMeter{IDC_LIMITER_ATTENUATION_METER, 0, 40, Getter<&ILimiterParams::GetAttenuation>},
    StateLight{IDC_LIMITER_LIGHT, Getter<&ILimiterParams::GetLimState>, 1, 2},
};

}  // namespace corvane::limiter_page

inline constexpr corvane::PageDescription kLimiterPage = {
    .rows = kLimiterRowTable,
    .axisImages = {IDB_LIMITER_AXIS_NONE, IDB_LIMITER_AXIS_X, IDB_LIMITER_AXIS_Y},
    .timerPeriodMs = 100,
    .padVertical = corvane::PadVertical::kFromTop,
    // The table names the template's four rows, so the third row's ids have entries that no
    // control carries; the meters and the light open context 1.
    .help = {corvane::kTemplateHelp<4>.data(), 1, "LIMITER.HLP"},
    .bindParams = corvane::QueryBoundParams<ILimiterParams, IID_ILimiterParams, kLimiterRows>,
    .parts = corvane::limiter_page::kMetersAndLight,
};

inline constexpr LPFNNewCOMObject kCreateLimiterPage = corvane::CreatePropertyPage<kLimiterPage>;
