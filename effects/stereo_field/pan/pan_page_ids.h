// The pan page's axis image ids (108 X, 114 Y, 115 none), for the resource compiler and the
// page code alike.
#pragma once

#define IDB_PAN_AXIS_X 108
#define IDB_PAN_AXIS_Y 114
#define IDB_PAN_AXIS_NONE 115
