// IPhaserParams slot by slot: the pad axes, LFORate, Depth, BaseFreq and Feedback (whose
// getters mark the filter dirty), the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kPhaserSlots =
    MakeSlots({PadAxes(), Row(0), Row(1), Row(2, kGetterMarksDirty), Row(3, kGetterMarksDirty),
               TemplateTail()});
