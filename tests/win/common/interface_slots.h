// An effect's parameter interface as its contract lists it: what each slot of the method table
// holds, after IUnknown's three. The every-plug-in suite calls the interface by these slots, as a
// host compiled against the contract does, and finds each slot's words in the saved block.
//
// A table is written from groups in contract order, e.g. a two-row effect:
//   inline constexpr SlotTable kXSlots = MakeSlots({PadAxes(), Row(0), Row(1), TemplateTail()});
#pragma once

#include <cstddef>
#include <initializer_list>

enum class SlotKind {
    kGetPadAxes,  // one int* per row
    kSetPadAxes,  // one int per row
    kGetRow,      // value, low, high of row `index`
    kSetValue,
    kSetLow,
    kSetHigh,
    kGetLevelL,
    kSetLevelL,
    kGetLevelR,
    kSetLevelR,
    kGetPadPosition,  // one int[2]
    kSetPadPosition,  // x, y
    kGetChanged,
    kSetChanged,
    kGetIntWord,  // an effect's own int at byte `index` of the block
    kSetIntWord,
};

struct InterfaceSlot {
    SlotKind kind = SlotKind::kGetChanged;
    int index = 0;
    // Reading marks the filter dirty (a few getters do, as opening a page does).
    bool marksDirty = false;
};

inline constexpr bool kGetterMarksDirty = true;

struct SlotGroup {
    InterfaceSlot slots[8] = {};
    int count = 0;
};

struct SlotTable {
    static constexpr int kCapacity = 64;
    InterfaceSlot slots[kCapacity] = {};
    int count = 0;

    const InterfaceSlot* begin() const { return slots; }
    const InterfaceSlot* end() const { return slots + count; }
};

constexpr SlotTable MakeSlots(std::initializer_list<SlotGroup> groups) {
    SlotTable table;
    for (const SlotGroup& group : groups) {
        for (int i = 0; i < group.count; ++i) table.slots[table.count++] = group.slots[i];
    }
    return table;
}

constexpr SlotGroup GetPadAxes() { return {{{SlotKind::kGetPadAxes}}, 1}; }
constexpr SlotGroup SetPadAxes() { return {{{SlotKind::kSetPadAxes}}, 1}; }
constexpr SlotGroup PadAxes() { return {{{SlotKind::kGetPadAxes}, {SlotKind::kSetPadAxes}}, 2}; }

constexpr SlotGroup RowGetter(int row, bool marksDirty = false) {
    return {{{SlotKind::kGetRow, row, marksDirty}}, 1};
}
constexpr SlotGroup RowSetters(int row) {
    return {{{SlotKind::kSetValue, row}, {SlotKind::kSetLow, row}, {SlotKind::kSetHigh, row}}, 3};
}
constexpr SlotGroup Row(int row, bool getterMarksDirty = false) {
    return {{{SlotKind::kGetRow, row, getterMarksDirty},
             {SlotKind::kSetValue, row},
             {SlotKind::kSetLow, row},
             {SlotKind::kSetHigh, row}},
            4};
}

constexpr SlotGroup OutputLevels() {
    return {{{SlotKind::kGetLevelL},
             {SlotKind::kSetLevelL},
             {SlotKind::kGetLevelR},
             {SlotKind::kSetLevelR}},
            4};
}
constexpr SlotGroup PadPosition() {
    return {{{SlotKind::kGetPadPosition}, {SlotKind::kSetPadPosition}}, 2};
}
constexpr SlotGroup Changed() { return {{{SlotKind::kGetChanged}, {SlotKind::kSetChanged}}, 2}; }
// Levels, pad position and changed flag, the tail most interfaces end with.
constexpr SlotGroup TemplateTail() {
    return {{{SlotKind::kGetLevelL},
             {SlotKind::kSetLevelL},
             {SlotKind::kGetLevelR},
             {SlotKind::kSetLevelR},
             {SlotKind::kGetPadPosition},
             {SlotKind::kSetPadPosition},
             {SlotKind::kGetChanged},
             {SlotKind::kSetChanged}},
            8};
}

// Getter then setter of an int the effect keeps at byte `offset` of its block.
constexpr SlotGroup IntWord(int offset, bool getterMarksDirty = false) {
    return {{{SlotKind::kGetIntWord, offset, getterMarksDirty}, {SlotKind::kSetIntWord, offset}},
            2};
}
