// The auto-pan page's axis image ids (108 X, 113 Y, 114 none), for the resource compiler and
// the page code alike.
#pragma once

#define IDB_ROTATOR_AXIS_X 108
#define IDB_ROTATOR_AXIS_Y 113
#define IDB_ROTATOR_AXIS_NONE 114
