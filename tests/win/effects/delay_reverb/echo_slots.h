// IEchoParams slot by slot: the pad axes, Delay, Mix, Feedback (whose getter marks the filter
// dirty), the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kEchoSlots =
    MakeSlots({PadAxes(), Row(0), Row(1), Row(2, kGetterMarksDirty), TemplateTail()});
