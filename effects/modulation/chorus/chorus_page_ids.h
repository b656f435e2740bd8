// The chorus page's Contour row, whose controls carry ids of their own, for the resource
// compiler and the page code alike.
#pragma once

#define IDC_CONTOUR_LABEL 1048
#define IDC_CONTOUR_AXIS 1049
#define IDC_CONTOUR_LOW 1058
#define IDC_CONTOUR_SLIDER 1015
#define IDC_CONTOUR_HIGH 1059
#define IDC_CONTOUR_VALUE 1016
