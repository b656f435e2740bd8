// ISquelchParams slot by slot: the pad axes, the input level and the gate state, then
// Threshold, Attack and Release in block order and the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kSquelchSlots = MakeSlots(
    {PadAxes(), PublishedGetter(), PublishedGetter(), Row(0), Row(1), Row(2), TemplateTail()});
