// IRotatorParams slot by slot: GetPadAxes, GetPan, SetPadAxes (which marks the filter dirty), Pan's
// setters, LFOFreq, LFODepth, the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kRotatorSlots =
    MakeSlots({GetPadAxes(), RowGetter(0), SetPadAxes(kSetPadAxesMarksDirty), RowSetters(0), Row(1),
               Row(2), TemplateTail()});
