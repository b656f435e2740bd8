// IFlangerParams slot by slot: the pad axes (SetPadAxes marks the filter dirty), Frequency, Depth,
// Feedback, Mix, the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kFlangerSlots =
    MakeSlots({PadAxes(kSetPadAxesMarksDirty), Row(0), Row(1), Row(2), Row(3), TemplateTail()});
