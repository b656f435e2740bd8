// The pan's property page: its two rows and help on the page template.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"

extern const corvane::PageDescription kPanPage;

inline constexpr LPFNNewCOMObject kCreatePanPage = corvane::CreatePropertyPage<kPanPage>;
