// IChorusParams slot by slot: GetPadAxes, GetFrequency, SetPadAxes, Frequency's setters,
// Depth, Delay, Mix, Contour, the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kChorusSlots =
    MakeSlots({GetPadAxes(), RowGetter(0), SetPadAxes(), RowSetters(0), Row(1), Row(2), Row(3),
               Row(4), TemplateTail()});
