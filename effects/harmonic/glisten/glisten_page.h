// The harmonic exciter's property page: four rows and the harmonic type and quality lists.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"

extern const corvane::PageDescription kGlistenPage;

inline constexpr LPFNNewCOMObject kCreateGlistenPage = corvane::CreatePropertyPage<kGlistenPage>;
