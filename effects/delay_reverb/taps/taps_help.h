// The multi-delay page's help table ({control id, context}, ended by {0, 2}): trackbars, faders,
// edits, labels and buttons in the help file's order, the fifth and sixth rows on their own ids
// and contexts (each axis button sharing its label's).
#pragma once

#include "framework/page/page_description.h"

// clang-format off
inline constexpr corvane::HelpContextPair kTapsHelp[] = {
    {1003, 3},  {1004, 4},  {1005, 5},  {1011, 6},  {1012, 7},  {1056, 8},  {1015, 9},
    {1023, 10}, {1008, 11}, {1009, 12}, {1010, 13}, {1013, 14}, {1014, 15}, {1017, 16},
    {1018, 17}, {1025, 18}, {1026, 19}, {1027, 21}, {1028, 22}, {1029, 23}, {1030, 24},
    {1057, 25}, {1058, 26}, {1059, 27}, {1016, 28}, {1034, 29}, {1035, 30}, {1060, 31},
    {1019, 32}, {1020, 33}, {1021, 34}, {1022, 35}, {1031, 36}, {1032, 37}, {1041, 38},
    {1042, 32}, {1043, 33}, {1046, 34}, {1047, 35}, {1048, 39}, {1049, 39}, {1062, 40},
    {1050, 40}, {0, 2},
};
// clang-format on
