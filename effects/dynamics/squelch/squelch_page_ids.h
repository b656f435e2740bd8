// The noise gate page's ids beyond the template: the meter and the light; for the resource
// compiler and the page code alike.
#pragma once

#define IDC_SQUELCH_INPUT_METER 1050
#define IDC_SQUELCH_LIGHT 1054
