// The tremolo's property page: its rows, layout departures and help on the page template.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"

extern const corvane::PageDescription kTremoloPage;

inline constexpr LPFNNewCOMObject kCreateTremoloPage = corvane::CreatePropertyPage<kTremoloPage>;
