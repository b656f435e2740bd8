// The ids the harmonic processors' pages add to the template's: the choice lists, the axis
// images and the bass maximizer's rows 5 and 6, for the resource compiler and the page code
// alike.
#pragma once

#define IDC_CHOICE1 1063
#define IDC_CHOICE2 1064

#define IDB_HARMONIC_AXIS_X 108
#define IDB_HARMONIC_AXIS_Y 117
#define IDB_HARMONIC_AXIS_NONE 118

#define IDC_ROW5_LABEL 1048
#define IDC_ROW5_AXIS 1039
#define IDC_ROW5_LOW 1058
#define IDC_ROW5_SLIDER 1015
#define IDC_ROW5_HIGH 1034
#define IDC_ROW5_VALUE 1037

#define IDC_ROW6_LABEL 1049
#define IDC_ROW6_AXIS 1053
#define IDC_ROW6_LOW 1059
#define IDC_ROW6_SLIDER 1024
#define IDC_ROW6_HIGH 1035
#define IDC_ROW6_VALUE 1038
