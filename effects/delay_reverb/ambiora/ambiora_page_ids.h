// The large reverb page's own ids: its axis images, the two lists and their statics.
#pragma once

#define IDB_AMBIORA_AXIS_X 108
#define IDB_AMBIORA_AXIS_Y 117
#define IDB_AMBIORA_AXIS_NONE 118
#define IDC_AMBIORA_ROOM_SIZE 1063
#define IDC_AMBIORA_SPREAD 1064
