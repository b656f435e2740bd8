// The bass maximizer's property page: six rows and the harmonic type list.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"

extern const corvane::PageDescription kLowboostPage;

inline constexpr LPFNNewCOMObject kCreateLowboostPage = corvane::CreatePropertyPage<kLowboostPage>;
