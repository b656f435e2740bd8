// ICompressorParams slot by slot: the pad axes, the input level, the attenuation and the
// compression state, then Threshold, Attack, Release, Ratio and Gain (rows 1, 2, 3, 0, 4 of the
// block) and the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kCompressorSlots =
    MakeSlots({PadAxes(), PublishedGetter(), PublishedGetter(), PublishedGetter(), Row(1), Row(2),
               Row(3), Row(0), Row(4), TemplateTail()});
