// ICrusherParams slot by slot: the pad axes, BitDepth, Rate, the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kCrusherSlots = MakeSlots({PadAxes(), Row(0), Row(1), TemplateTail()});
