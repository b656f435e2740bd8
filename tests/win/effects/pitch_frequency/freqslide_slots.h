// IFreqslideParams slot by slot: the pad axes (SetPadAxes marks the filter dirty), LFOFreq,
// LFODepth, Feedback, BaseFreq, the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kFreqslideSlots = MakeSlots(
    {PadAxes(kSetPadAxesMarksDirty), Row(0), Row(1), Row(2), Row(3), TemplateTail()});
