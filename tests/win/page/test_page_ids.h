// The test page's own resource ids, for its .rc and the tests: rows 5 and 6 and one control of
// each page part.
#pragma once

#include "framework/page/page_resource_ids.h"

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

#define IDC_TEST_LEVEL_METER 1051
#define IDC_TEST_COUNT_METER 1052
#define IDC_TEST_LIGHT 1054
#define IDC_TEST_TOGGLE 1055
#define IDC_TEST_CHOICE 1063

#define IDB_TEST_TOGGLE_OFF 120
#define IDB_TEST_TOGGLE_ON 121
