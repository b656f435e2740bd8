// ITapsParams slot by slot: the pad axes (Mix last, as the rows), Mix, Delay 1 and 2, Att.Del 1
// to 3, the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kTapsSlots =
    MakeSlots({PadAxes(), Row(5), Row(0), Row(1), Row(2), Row(3), Row(4), TemplateTail()});
