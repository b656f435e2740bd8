// The vocoder's property page: the template with three rows; a pointer on the pad divides by
// the pad's size less 14, so nearly its whole range is reachable.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "framework/page/template_help.h"
#include "vocoder_params.h"

inline constexpr corvane::PageDescription kVocoderPage = {
    .rows = kVocoderRowTable,
    .padPointerInset = 14,
    .help = {corvane::kTemplateHelp<3>.data(), 2, "VOCODER.HLP"},
    .bindParams = corvane::QueryBoundParams<IVocoderParams, IID_IVocoderParams, kVocoderRows>,
};

inline constexpr LPFNNewCOMObject kCreateVocoderPage = corvane::CreatePropertyPage<kVocoderPage>;
