// The mid/side matrix's property page: its three rows, ModeToggles and help on the page
// template.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"

extern const corvane::PageDescription kSumDiffPage;

inline constexpr LPFNNewCOMObject kCreateSumDiffPage = corvane::CreatePropertyPage<kSumDiffPage>;
