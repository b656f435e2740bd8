// The frequency shifter's property page: the template with four rows; a BaseFreq pulled down by
// its high bound shows its format, then its whole part, and a refresh draws the marker at the
// filter's pad position without following the axis rows.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "framework/page/template_help.h"
#include "freqslide_params.h"

inline constexpr corvane::RowEditRules kFreqslideEditRules[] = {
    {}, {}, {}, {.clampedValueEdit = corvane::ClampedValueEdit::kFormatThenWholeNumber}};

inline constexpr corvane::PageDescription kFreqslidePage = {
    .rows = kFreqslideRowTable,
    .rowEditRules = kFreqslideEditRules,
    .refreshFollowsAxisRows = false,
    .help = {corvane::kTemplateHelp<4>.data(), 2, "FREQSLIDE.HLP"},
    .bindParams = corvane::QueryBoundParams<IFreqslideParams, IID_IFreqslideParams, kFreqslideRows>,
};

inline constexpr LPFNNewCOMObject kCreateFreqslidePage =
    corvane::CreatePropertyPage<kFreqslidePage>;
