// IVocoderParams slot by slot: GetPadAxes, GetModulator, SetPadAxes, Modulator's setters,
// Articulation, Mix, the template's tail.
#pragma once

#include "interface_slots.h"

inline constexpr SlotTable kVocoderSlots = MakeSlots(
    {GetPadAxes(), RowGetter(0), SetPadAxes(), RowSetters(0), Row(1), Row(2), TemplateTail()});
