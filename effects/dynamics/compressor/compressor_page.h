// The compressor's property page: five rows, the right fader on its own ids, a pad whose
// vertical axis runs top-down, two meters and the "Comp" light.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"

#include "compressor_page_ids.h"
#include "compressor_params.h"

// The page description's tables.
namespace corvane::compressor_page {

// Both bars span -40..0 dB; they and the light skip the tick that refreshes after a repaint.
inline constexpr PagePart kMetersAndLight[] = {
    LevelMeter{IDC_COMPRESSOR_INPUT_METER, 0, 40, Getter<&ICompressorParams::GetInputLevel>, 0,
               true},
    LevelMeter{IDC_COMPRESSOR_ATTENUATION_METER, 0, 40, Getter<&ICompressorParams::GetAttenuation>,
               0, true},
    StateLight{IDC_COMPRESSOR_LIGHT, Getter<&ICompressorParams::GetCompState>, 1, 2, true},
};

// The Gain row's controls and the meters have no entry and open context 2.
inline constexpr HelpContextPair kHelp[] = {
    {1003, 3},  {1004, 4},  {1005, 5},  {1011, 6},  {1012, 7},  {1057, 8},  {1008, 9},
    {1009, 10}, {1010, 11}, {1013, 12}, {1014, 13}, {1017, 14}, {1018, 15}, {1025, 16},
    {1026, 17}, {1027, 18}, {1028, 19}, {1029, 20}, {1030, 21}, {1058, 22}, {1019, 23},
    {1020, 24}, {1021, 25}, {1022, 26}, {1031, 27}, {1032, 28}, {1042, 29}, {1043, 23},
    {1044, 24}, {1047, 25}, {1048, 26}, {1056, 30}, {0, 0},
};

}  // namespace corvane::compressor_page

inline constexpr corvane::PageDescription kCompressorPage = {
    .rows = kCompressorRowTable,
    .rightFader = {IDC_COMPRESSOR_FADER_R, IDC_COMPRESSOR_LEVEL_R, IDC_COMPRESSOR_ZERO_DB_R},
    .axisImages = {IDB_COMPRESSOR_AXIS_NONE, IDB_COMPRESSOR_AXIS_X, IDB_COMPRESSOR_AXIS_Y},
    .timerPeriodMs = 100,
    .padVertical = corvane::PadVertical::kFromTop,
    .help = {corvane::compressor_page::kHelp, 2, "COMPRESSOR.HLP"},
    .bindParams =
        corvane::QueryBoundParams<ICompressorParams, IID_ICompressorParams, kCompressorRows>,
    .parts = corvane::compressor_page::kMetersAndLight,
};

inline constexpr LPFNNewCOMObject kCreateCompressorPage =
    corvane::CreatePropertyPage<kCompressorPage>;
