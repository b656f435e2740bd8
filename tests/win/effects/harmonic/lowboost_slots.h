// ILowboostParams slot by slot: the pad axes, the six rows, the harmonic type word (block byte
// 24) and the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kLowboostSlots = MakeSlots(
    {PadAxes(), Row(0), Row(1), Row(2), Row(3), Row(4), Row(5), IntWord(24), TemplateTail()});
