// IFlangerParams slot by slot: the pad axes, Frequency, Depth, Feedback, Mix, the template's
// tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kFlangerSlots =
    MakeSlots({PadAxes(), Row(0), Row(1), Row(2), Row(3), TemplateTail()});
