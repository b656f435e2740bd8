// The test page (test_page.rc, in the test program's own resources): a table of 2 to 6 rows
// labelled "Row 1" to "Row 6", each 0..100 in "%.1f", the given parts, and the table rows shown
// (empty: all).
#pragma once

#include <span>

#include "framework/page/page_description.h"

corvane::PageDescription TestPage(int rows, std::span<const corvane::PagePart> parts = {},
                                  std::span<const int> shown = {});
