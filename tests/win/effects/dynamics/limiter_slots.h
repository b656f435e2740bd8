// ILimiterParams slot by slot: the pad axes, the input level, the attenuation and the limiting
// state, then Volume, Release and Ceiling (rows 1, 2, 0 of the block) and the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kLimiterSlots =
    MakeSlots({PadAxes(), PublishedGetter(), PublishedGetter(), PublishedGetter(), Row(1), Row(2),
               Row(0), TemplateTail()});
