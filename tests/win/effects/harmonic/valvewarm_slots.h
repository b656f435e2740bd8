// IValvewarmParams slot by slot: the pad axes, the two rows, the saturation type and quality
// level words (block bytes 8 and 12) and the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kValvewarmSlots =
    MakeSlots({PadAxes(), Row(0), Row(1), IntWord(8), IntWord(12), TemplateTail()});
