// The reducer's property page: the template with two rows.
#pragma once

#include "crusher_params.h"
#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "framework/page/template_help.h"

// A new BitDepth high bound that pulls the value down shows it as a whole number of bits.
inline constexpr corvane::RowEditRules kCrusherEditRules[] = {
    {.clampedValueEdit = corvane::ClampedValueEdit::kWholeNumber}};

inline constexpr corvane::PageDescription kCrusherPage = {
    .rows = kCrusherRowTable,
    .rowEditRules = kCrusherEditRules,
    .help = {corvane::kTemplateHelp<2>.data(), 2, "CRUSHER.HLP"},
    .bindParams = corvane::QueryBoundParams<ICrusherParams, IID_ICrusherParams, kCrusherRows>,
};

inline constexpr LPFNNewCOMObject kCreateCrusherPage = corvane::CreatePropertyPage<kCrusherPage>;
