// The compressor's property page: five rows, the right fader on its own ids, a pad whose
// vertical axis runs top-down, two meters and the "Comp" light.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"

extern const corvane::PageDescription kCompressorPage;

inline constexpr LPFNNewCOMObject kCreateCompressorPage =
    corvane::CreatePropertyPage<kCompressorPage>;
