// The chorus's property page: its five rows, the fifth on ids of its own, and its help table.
#pragma once

#include "chorus_params.h"
#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"

// The chorus's help file numbers the Contour row's controls in among the others (and skips
// context 20).
inline constexpr corvane::HelpContextPair kChorusHelp[] = {
    {1003, 3},  {1004, 4},  {1005, 5},  {1011, 6},  {1012, 7},  {1056, 8},  {1015, 9},  {1008, 10},
    {1009, 11}, {1010, 12}, {1013, 13}, {1014, 14}, {1017, 15}, {1018, 16}, {1025, 17}, {1026, 18},
    {1027, 19}, {1028, 21}, {1029, 22}, {1030, 23}, {1057, 24}, {1058, 25}, {1059, 26}, {1016, 27},
    {1019, 28}, {1020, 29}, {1021, 30}, {1022, 31}, {1031, 32}, {1032, 33}, {1041, 34}, {1042, 28},
    {1043, 29}, {1046, 30}, {1047, 31}, {1048, 35}, {1049, 35}, {0, 2},
};

inline constexpr corvane::PageDescription kChorusPage = {
    .rows = kChorusRowTable,
    .help = {kChorusHelp, 2, "CHORUS.HLP"},
    .bindParams = corvane::QueryBoundParams<IChorusParams, IID_IChorusParams, kChorusRows>,
};

inline constexpr LPFNNewCOMObject kCreateChorusPage = corvane::CreatePropertyPage<kChorusPage>;
