// The chorus's property page: its rows, layout departures and help on the page template.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"

extern const corvane::PageDescription kChorusPage;

inline constexpr LPFNNewCOMObject kCreateChorusPage = corvane::CreatePropertyPage<kChorusPage>;
