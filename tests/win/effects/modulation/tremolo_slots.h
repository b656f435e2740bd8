// ITremoloParams slot by slot: the pad axes, Rate, Depth, the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kTremoloSlots = MakeSlots({PadAxes(), Row(0), Row(1), TemplateTail()});
