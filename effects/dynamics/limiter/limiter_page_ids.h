// The limiter page's ids beyond the template: the meters, the light and the axis images; for
// the resource compiler and the page code alike.
#pragma once

#define IDB_LIMITER_AXIS_X 108
#define IDB_LIMITER_AXIS_Y 113
#define IDB_LIMITER_AXIS_NONE 114

#define IDC_LIMITER_INPUT_METER 1050
#define IDC_LIMITER_ATTENUATION_METER 1051
#define IDC_LIMITER_LIGHT 1055
