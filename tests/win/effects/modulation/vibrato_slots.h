// IVibratoParams slot by slot: the pad axes, Frequency, Depth, the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kVibratoSlots = MakeSlots({PadAxes(), Row(0), Row(1), TemplateTail()});
