// The isolator's own resource ids: its axis button images, shared by its .rc and its page.
#pragma once

#define IDB_ISOLATOR_AXIS_NONE 118
#define IDB_ISOLATOR_AXIS_X 108
#define IDB_ISOLATOR_AXIS_Y 119
