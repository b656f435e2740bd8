// The multi-delay page's fifth and sixth rows, on ids of their own (rows 1 to 4 are the
// template's), and the controls its help table names beyond the template.
#pragma once

#define IDC_TAPS_ROW5_LABEL 1048
#define IDC_TAPS_ROW5_AXIS 1049
#define IDC_TAPS_ROW5_LOW 1058
#define IDC_TAPS_ROW5_SLIDER 1015
#define IDC_TAPS_ROW5_HIGH 1059
#define IDC_TAPS_ROW5_VALUE 1016

#define IDC_TAPS_ROW6_LABEL 1062
#define IDC_TAPS_ROW6_AXIS 1050
#define IDC_TAPS_ROW6_LOW 1034
#define IDC_TAPS_ROW6_SLIDER 1023
#define IDC_TAPS_ROW6_HIGH 1035
#define IDC_TAPS_ROW6_VALUE 1060
