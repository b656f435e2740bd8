// The large reverb's property page: its six rows (the vertical pad axis running top-down), the
// room size and spread lists, and its own help table.
#pragma once

#include "ambiora_help.h"
#include "ambiora_page_ids.h"
#include "ambiora_params.h"
#include "framework/page/page_description.h"
#include "framework/page/page_factory.h"
#include "framework/page/page_part_descriptions.h"

namespace corvane::ambiora {

// Position is meaning here: the first entry is room size 1 and the tenth is 10, matching the ten
// rows of kRoomTable, so reordering the texts would mislabel the rooms.
inline constexpr const char* kRoomSizeItems[] = {
    "1.  Small Closet",    "2.  Large Closet",   "3.  Small Room",  "4.  Medium Room",
    "5.  Large Room",      "6.  Small Hall",     "7.  Medium Hall", "8.  Large Hall",
    "9.  Small Cathedral", "10. Large Cathedral"};
// There are eleven entries against kSpreadCount's ten: Auto is value 0 and has no place in the
// spread tables, where spread n is read at [n - 1].
inline constexpr const char* kSpreadItems[] = {"Auto",      "1.   30ms", "2.   40ms", "3.   50ms",
                                               "4.   60ms", "5.   70ms", "6.   80ms", "7.   90ms",
                                               "8.  100ms", "9.  110ms", "10. 120ms"};

// The last argument follows the numbering: 1 for room sizes, which start at 1, and 0 for spreads,
// which start at Auto.
inline constexpr PagePart kLists[] = {
    ChoiceBox{IDC_AMBIORA_ROOM_SIZE, kRoomSizeItems, Getter<&IAmbioraParams::GetRoomSize>,
              Setter<&IAmbioraParams::SetRoomSize>, 1},
    ChoiceBox{IDC_AMBIORA_SPREAD, kSpreadItems, Getter<&IAmbioraParams::GetEarlyReflectionSpread>,
              Setter<&IAmbioraParams::SetEarlyReflectionSpread>, 0},
};

}  // namespace corvane::ambiora

// The row table and kAmbioraRows both expand from CORVANE_AMBIORA_ROWS, so a row index means the
// same parameter in either.
inline constexpr corvane::PageDescription kAmbioraPage = {
    .rows = kAmbioraRowTable,
    .axisImages = {IDB_AMBIORA_AXIS_NONE, IDB_AMBIORA_AXIS_X, IDB_AMBIORA_AXIS_Y},
    .padVertical = corvane::PadVertical::kFromTop,
    .help = {kAmbioraHelp, 2, "AMBIORA.HLP"},
    .bindParams = corvane::QueryBoundParams<IAmbioraParams, IID_IAmbioraParams, kAmbioraRows>,
    .parts = corvane::ambiora::kLists,
};

inline constexpr LPFNNewCOMObject kCreateAmbioraPage = corvane::CreatePropertyPage<kAmbioraPage>;
