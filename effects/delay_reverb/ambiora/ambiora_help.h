// The large reverb page's help table ({control id, context}, ended by {0, 2}): trackbars,
// faders, edits, labels, buttons and the two lists, each axis button sharing its label's
// context (27 and 30 unused).
#pragma once

#include "framework/page/page_description.h"

// clang-format off
inline constexpr corvane::HelpContextPair kAmbioraHelp[] = {
    {1003, 3},  {1004, 4},  {1005, 5},  {1011, 6},  {1012, 7},  {1056, 8},  {1015, 9},
    {1024, 10}, {1008, 11}, {1009, 12}, {1010, 13}, {1013, 14}, {1014, 15}, {1017, 16},
    {1018, 17}, {1025, 18}, {1026, 19}, {1027, 20}, {1028, 21}, {1029, 22}, {1030, 23},
    {1057, 24}, {1058, 25}, {1059, 26}, {1034, 28}, {1035, 29}, {1037, 31}, {1038, 32},
    {1019, 33}, {1020, 34}, {1021, 35}, {1022, 36}, {1031, 37}, {1032, 38}, {1041, 39},
    {1042, 33}, {1043, 34}, {1046, 35}, {1047, 36}, {1048, 40}, {1049, 41}, {1039, 40},
    {1053, 41}, {1063, 42}, {1064, 43}, {0, 2},
};
// clang-format on
static_assert(std::size(kAmbioraHelp) == 46);
