// The mid/side matrix page's own resource ids, read by the resource compiler and the page code:
// the ModeToggles take the ids of the template's row-4 label and axis buttons, and their images
// share the id range of the axis bitmaps, which this page therefore moves to 108, 116 and 117.
#pragma once

#include "framework/page/page_resource_ids.h"

#define IDC_INPUT_SWAP IDC_ROW4_LABEL
#define IDC_OUTPUT_SWAP IDC_ROW4_AXIS

#define IDB_INPUT_STRAIGHT 112
#define IDB_OUTPUT_STRAIGHT 113
#define IDB_OUTPUT_CROSSED 114
#define IDB_INPUT_CROSSED 115

#define IDB_SUMDIFF_AXIS_X 108
#define IDB_SUMDIFF_AXIS_Y 116
#define IDB_SUMDIFF_AXIS_NONE 117
