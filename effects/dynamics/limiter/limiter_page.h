// The limiter's property page: three rows (the third on the template's fourth-row ids), a pad
// whose vertical axis runs top-down, two meters and the "Lim" light.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"

extern const corvane::PageDescription kLimiterPage;

inline constexpr LPFNNewCOMObject kCreateLimiterPage = corvane::CreatePropertyPage<kLimiterPage>;
