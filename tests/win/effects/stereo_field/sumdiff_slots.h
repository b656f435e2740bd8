// ISumDiffParams slot by slot: GetPadAxes, GetCenterPos, SetPadAxes, CenterPos's setters,
// SideVolume, Smoothing, the levels, the pad position, the input and output swap flags (block
// bytes 48 and 52, whose getters mark the filter dirty) and the changed flag.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kSumDiffSlots = MakeSlots(
    {GetPadAxes(), RowGetter(0), SetPadAxes(), RowSetters(0), Row(1), Row(2), OutputLevels(),
     PadPosition(), IntWord(48, kGetterMarksDirty), IntWord(52, kGetterMarksDirty), Changed()});
