// The quasi-stereo widener's property page: its three rows, slower timer and help on the page
// template.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"

extern const corvane::PageDescription kWidenerPage;

inline constexpr LPFNNewCOMObject kCreateWidenerPage = corvane::CreatePropertyPage<kWidenerPage>;
