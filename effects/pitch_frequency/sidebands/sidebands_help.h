// The ring modulator page's help table: the template's order, the axis buttons with their own
// contexts (30 to 33) after the buttons.
#pragma once

#include <array>

#include "framework/page/page_description.h"
#include "sidebands_page_ids.h"

inline constexpr std::array<corvane::HelpContextPair, 32> kSidebandsHelp = {{
    {IDC_ROW1_SLIDER, 3}, {IDC_ROW2_SLIDER, 4},       {IDC_ROW3_SLIDER, 5}, {IDC_ROW4_SLIDER, 6},
    {IDC_FADER_L, 7},     {IDC_SIDEBANDS_FADER_R, 8}, {IDC_ROW1_LOW, 9},    {IDC_ROW2_LOW, 10},
    {IDC_ROW3_LOW, 11},   {IDC_ROW4_LOW, 12},         {IDC_ROW1_HIGH, 13},  {IDC_ROW2_HIGH, 14},
    {IDC_ROW3_HIGH, 15},  {IDC_ROW4_HIGH, 16},        {IDC_ROW1_VALUE, 17}, {IDC_ROW2_VALUE, 18},
    {IDC_ROW3_VALUE, 19}, {IDC_ROW4_VALUE, 20},       {IDC_LEVEL_L, 21},    {IDC_LEVEL_R, 22},
    {IDC_ROW1_LABEL, 23}, {IDC_ROW2_LABEL, 24},       {IDC_ROW3_LABEL, 25}, {IDC_ROW4_LABEL, 26},
    {IDC_LINK, 27},       {IDC_ZERO_DB_L, 28},        {IDC_ZERO_DB_R, 29},  {IDC_ROW1_AXIS, 30},
    {IDC_ROW2_AXIS, 31},  {IDC_ROW3_AXIS, 32},        {IDC_ROW4_AXIS, 33},  {0, 2},
}};
