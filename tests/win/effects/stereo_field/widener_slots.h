// IWidenerParams slot by slot: GetPadAxes, GetDepth, SetPadAxes, Depth's setters, Delay, LowCut,
// the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kWidenerSlots = MakeSlots(
    {GetPadAxes(), RowGetter(0), SetPadAxes(), RowSetters(0), Row(1), Row(2), TemplateTail()});
