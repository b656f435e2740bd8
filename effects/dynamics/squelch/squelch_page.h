// The noise gate's property page: three rows on the template, the input meter and the "Gate"
// light.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"

extern const corvane::PageDescription kSquelchPage;

inline constexpr LPFNNewCOMObject kCreateSquelchPage = corvane::CreatePropertyPage<kSquelchPage>;
