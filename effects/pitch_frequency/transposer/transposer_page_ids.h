// The pitch changer page's fifth row, which has ids of its own.
#pragma once

#define IDC_MIX_LABEL 1048
#define IDC_MIX_AXIS 1049
#define IDC_MIX_LOW 1058
#define IDC_MIX_SLIDER 1015
#define IDC_MIX_HIGH 1059
#define IDC_MIX_VALUE 1016
