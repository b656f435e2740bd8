// Calls one slot of an effect's parameter interface as its slot table describes it, with the
// block words it reads or writes found through the block's layout.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/param_block.h"
#include "interface_slots.h"

// A slot's method takes pointers (a getter) or values (a setter).
bool IsGetter(SlotKind kind);

// The block words a slot reads or writes, in argument order; GetPadPosition's one pointer
// covers two. Empty for the changed flag and the published values, which the block does not hold.
// `axisArgumentRows`: the row of each pad-axis argument (empty: they follow the rows).
std::vector<std::size_t> WordsOf(const InterfaceSlot& slot, const corvane::BlockLayout& layout,
                                 std::span<const int> axisArgumentRows);

// Calls the getter at table position `index` with one pointer per argument (null ones too).
HRESULT CallGetter(IUnknown* object, int index, const std::vector<void*>& pointers);

// Calls the setter `slot` at table position `index` with `words` (4 bytes each, floats where the
// slot takes floats), one per argument.
HRESULT CallSetter(IUnknown* object, int index, const InterfaceSlot& slot,
                   const std::vector<std::uint32_t>& words);

// The number of pointer arguments a getter takes.
int PointerCount(const InterfaceSlot& slot, int rows);

const char* SlotName(SlotKind kind);
