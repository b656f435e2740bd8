// The biquad filters' interfaces slot by slot, in two shapes. The high-pass and band-pass declare
// GetPadAxes, SetPadAxes, GetFrequency; the low-pass and band reject GetPadAxes, GetFrequency,
// SetPadAxes. Both go on with Frequency's setters, QFactor, Smoothing and the template's tail. The
// band-pass's and band reject's SetPadAxes mark the filter dirty.
#pragma once

#include "interface_slots.h"

constexpr SlotTable BiquadAxesFirstSlots(bool setPadAxesMarksDirty) {
    return MakeSlots({PadAxes(setPadAxesMarksDirty), RowGetter(0), RowSetters(0), Row(1), Row(2),
                      TemplateTail()});
}
constexpr SlotTable BiquadFrequencyFirstSlots(bool setPadAxesMarksDirty) {
    return MakeSlots({GetPadAxes(), RowGetter(0), SetPadAxes(setPadAxesMarksDirty), RowSetters(0),
                      Row(1), Row(2), TemplateTail()});
}

inline constexpr SlotTable kRumblecutSlots = BiquadAxesFirstSlots(false);
inline constexpr SlotTable kIsolatorSlots = BiquadAxesFirstSlots(kSetPadAxesMarksDirty);
inline constexpr SlotTable kHighcutSlots = BiquadFrequencyFirstSlots(false);
inline constexpr SlotTable kNotchSlots = BiquadFrequencyFirstSlots(kSetPadAxesMarksDirty);
