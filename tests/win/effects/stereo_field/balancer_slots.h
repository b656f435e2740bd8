// IBalancerParams slot by slot: the pad axes, RMinusLGain, RPlusLGain, the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kBalancerSlots = MakeSlots({PadAxes(), Row(0), Row(1), TemplateTail()});
