// IPanParams slot by slot: the pad axes, Pan, Volume, Spare (whose getter marks the filter
// dirty), the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kPanSlots =
    MakeSlots({PadAxes(), Row(0), Row(1), Row(2, kGetterMarksDirty), TemplateTail()});
