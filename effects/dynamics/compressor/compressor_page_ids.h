// The compressor page's ids beyond the template: its five rows' axis buttons and its fifth row,
// the right fader's moved ids, the meters and the light, its logo and axis images; for the
// resource compiler and the page code alike.
#pragma once

#define IDB_COMPRESSOR_LOGO 102
#define IDB_COMPRESSOR_AXIS_X 108
#define IDB_COMPRESSOR_AXIS_Y 113
#define IDB_COMPRESSOR_AXIS_NONE 114

#define IDC_COMPRESSOR_ROW1_AXIS 1043
#define IDC_COMPRESSOR_ROW2_AXIS 1044
#define IDC_COMPRESSOR_ROW3_AXIS 1047
#define IDC_COMPRESSOR_ROW4_AXIS 1048

#define IDC_COMPRESSOR_ROW5_LABEL 1049
#define IDC_COMPRESSOR_ROW5_AXIS 1050
#define IDC_COMPRESSOR_ROW5_LOW 1061
#define IDC_COMPRESSOR_ROW5_SLIDER 1015
#define IDC_COMPRESSOR_ROW5_HIGH 1034
#define IDC_COMPRESSOR_ROW5_VALUE 1036

#define IDC_COMPRESSOR_FADER_R 1057
#define IDC_COMPRESSOR_LEVEL_R 1058
#define IDC_COMPRESSOR_ZERO_DB_R 1042

#define IDC_COMPRESSOR_INPUT_METER 1051
#define IDC_COMPRESSOR_ATTENUATION_METER 1052
#define IDC_COMPRESSOR_LIGHT 1056
