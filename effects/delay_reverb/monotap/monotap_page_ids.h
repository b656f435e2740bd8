// The single delay page's own ids for the axis images (X keeps the template's 108).
#pragma once

#define IDB_MONOTAP_AXIS_Y 114
#define IDB_MONOTAP_AXIS_NONE 115
