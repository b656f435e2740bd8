// The tube/tape saturation's property page: two rows and the saturation type and quality lists.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"

extern const corvane::PageDescription kValvewarmPage;

inline constexpr LPFNNewCOMObject kCreateValvewarmPage =
    corvane::CreatePropertyPage<kValvewarmPage>;
