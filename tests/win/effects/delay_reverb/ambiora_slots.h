// IAmbioraParams slot by slot: the pad axes, the six rows, the room size and the spread (words 6
// and 7), the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kAmbioraSlots =
    MakeSlots({PadAxes(), Row(0), Row(1), Row(2), Row(3), Row(4), Row(5), IntWord(24), IntWord(28),
               TemplateTail()});
