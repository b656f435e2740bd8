// The mid/side matrix page's two ModeToggles: bitmap push buttons above the rows that exchange
// the input roles (1022, "IN") and the output roles (1047, "OUT"). The page keeps its own copy
// of each flag; a click turns 0 into 1 and 1 into 0, and the button shows the off image for 0,
// the crossed image for 1, and keeps its image for any other value a stream may have brought.
#pragma once

#include "framework/page/page_extras.h"

corvane::PageExtras* CreateSumDiffModeToggles();
