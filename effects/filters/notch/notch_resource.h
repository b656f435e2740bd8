// The notch's own resource ids: its axis button images, shared by its .rc and its page.
#pragma once

#define IDB_NOTCH_AXIS_NONE 114
#define IDB_NOTCH_AXIS_X 108
#define IDB_NOTCH_AXIS_Y 113
