// IGlistenParams slot by slot: the pad axes, the four rows, the harmonic type and quality
// level words (block bytes 16 and 20) and the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kGlistenSlots = MakeSlots(
    {PadAxes(), Row(0), Row(1), Row(2), Row(3), IntWord(16), IntWord(20), TemplateTail()});
