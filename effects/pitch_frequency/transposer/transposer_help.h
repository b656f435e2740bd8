// The pitch changer page's help table: the trackbars, the faders, the edits, the labels and
// buttons; each axis button shares its label's context, the Mix row's two share 34.
#pragma once

#include <array>

#include "framework/page/page_description.h"
#include "transposer_page_ids.h"

inline constexpr std::array<corvane::HelpContextPair, 38> kTransposerHelp = {{
    {IDC_ROW1_SLIDER, 3}, {IDC_ROW2_SLIDER, 4},
    {IDC_ROW3_SLIDER, 5}, {IDC_ROW4_SLIDER, 6},
    {IDC_FADER_L, 7},     {IDC_FADER_R, 8},
    {IDC_MIX_SLIDER, 9},  {IDC_ROW1_LOW, 10},
    {IDC_ROW2_LOW, 11},   {IDC_ROW3_LOW, 12},
    {IDC_ROW4_LOW, 13},   {IDC_ROW1_HIGH, 14},
    {IDC_ROW2_HIGH, 15},  {IDC_ROW3_HIGH, 16},
    {IDC_ROW4_HIGH, 17},  {IDC_ROW1_VALUE, 18},
    {IDC_ROW2_VALUE, 19}, {IDC_ROW3_VALUE, 20},
    {IDC_ROW4_VALUE, 21}, {IDC_LEVEL_L, 22},
    {IDC_LEVEL_R, 23},    {IDC_MIX_LOW, 24},
    {IDC_MIX_HIGH, 25},   {IDC_MIX_VALUE, 26},
    {IDC_ROW1_LABEL, 27}, {IDC_ROW2_LABEL, 28},
    {IDC_ROW3_LABEL, 29}, {IDC_ROW4_LABEL, 30},
    {IDC_LINK, 31},       {IDC_ZERO_DB_L, 32},
    {IDC_ZERO_DB_R, 33},  {IDC_ROW1_AXIS, 27},
    {IDC_ROW2_AXIS, 28},  {IDC_ROW3_AXIS, 29},
    {IDC_ROW4_AXIS, 30},  {IDC_MIX_LABEL, 34},
    {IDC_MIX_AXIS, 34},   {0, 2},
}};
