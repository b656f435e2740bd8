// Resource and control ids shared by every plug-in's page: read by the resource compiler and by
// the page code alike, so only preprocessor definitions live here.
#pragma once

#define IDD_EFFECT_PAGE 101
#define IDS_PAGE_TITLE 102

#define IDB_PAGE_LOGO 101
#define IDB_PAGE_PAD 105
#define IDB_LINK_ON 106
#define IDB_LINK_OFF 107
#define IDB_AXIS_X 108
#define IDB_AXIS_Y 112
#define IDB_AXIS_NONE 113

#define IDC_ROW1_LABEL 1019
#define IDC_ROW1_AXIS 1042
#define IDC_ROW1_LOW 1008
#define IDC_ROW1_SLIDER 1003
#define IDC_ROW1_HIGH 1014
#define IDC_ROW1_VALUE 1026

#define IDC_ROW2_LABEL 1020
#define IDC_ROW2_AXIS 1043
#define IDC_ROW2_LOW 1009
#define IDC_ROW2_SLIDER 1004
#define IDC_ROW2_HIGH 1017
#define IDC_ROW2_VALUE 1027

#define IDC_ROW3_LABEL 1021
#define IDC_ROW3_AXIS 1046
#define IDC_ROW3_LOW 1010
#define IDC_ROW3_SLIDER 1005
#define IDC_ROW3_HIGH 1018
#define IDC_ROW3_VALUE 1028

#define IDC_ROW4_LABEL 1022
#define IDC_ROW4_AXIS 1047
#define IDC_ROW4_LOW 1013
#define IDC_ROW4_SLIDER 1011
#define IDC_ROW4_HIGH 1025
#define IDC_ROW4_VALUE 1029

#define IDC_FADER_L 1012
#define IDC_FADER_R 1056
#define IDC_LEVEL_L 1030
#define IDC_LEVEL_R 1057
#define IDC_ZERO_DB_L 1032
#define IDC_ZERO_DB_R 1041
#define IDC_LINK 1031
#define IDC_PAD 1033
