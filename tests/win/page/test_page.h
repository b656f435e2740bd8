// The test page (test_page.rc, in the test program's own resources): 2 to 6 rows labelled
// "Row 1" to "Row 6", each 0..100 in "%.1f", on the template's controls, and the given parts.
#pragma once

#include <span>

#include "framework/page/page_description.h"

corvane::PageDescription TestPage(int rows, std::span<const corvane::PagePart> parts = {});
