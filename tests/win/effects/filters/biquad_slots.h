// The two shapes of the biquad filters' interfaces slot by slot. The high-pass and band-pass
// declare GetPadAxes, SetPadAxes, GetFrequency; the low-pass and band reject GetPadAxes,
// GetFrequency, SetPadAxes. Both go on with Frequency's setters, QFactor, Smoothing and the
// template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kBiquadAxesFirstSlots =
    MakeSlots({PadAxes(), RowGetter(0), RowSetters(0), Row(1), Row(2), TemplateTail()});
inline constexpr SlotTable kBiquadFrequencyFirstSlots = MakeSlots(
    {GetPadAxes(), RowGetter(0), SetPadAxes(), RowSetters(0), Row(1), Row(2), TemplateTail()});
