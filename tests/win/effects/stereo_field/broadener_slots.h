// IBroadenerParams slot by slot: the pad axes, SLevel, LowCut, the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kBroadenerSlots = MakeSlots({PadAxes(), Row(0), Row(1), TemplateTail()});
