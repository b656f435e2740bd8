// ITransposerParams slot by slot: GetPadAxes, GetPitch, SetPadAxes, Pitch's setters, Grain,
// XFade, Feedback, Mix, the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kTransposerSlots =
    MakeSlots({GetPadAxes(), RowGetter(0), SetPadAxes(), RowSetters(0), Row(1), Row(2), Row(3),
               Row(4), TemplateTail()});
