// ISidebandsParams slot by slot: the pad axes (LFODepth's before LFORate's), Frequency, Mix,
// LFORate and LFODepth (whose getters mark the filter dirty), the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kSidebandsSlots =
    MakeSlots({PadAxes(), Row(0), Row(1), Row(2, kGetterMarksDirty), Row(3, kGetterMarksDirty),
               TemplateTail()});
