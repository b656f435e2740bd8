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
    kGetPublished,  // one 32-bit value the processing publishes (a meter, a state), not in the
                    // block
};

struct InterfaceSlot {
    SlotKind kind = SlotKind::kGetChanged;
    int index = 0;
    // For a getter: reading marks the filter dirty (a few do, as opening a page does). For
    // SetPadAxes: setting does (in some effects). Every other setter marks it dirty.
    bool marksDirty = false;
};

inline constexpr bool kGetterMarksDirty = true;
inline constexpr bool kSetPadAxesMarksDirty = true;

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
constexpr SlotGroup SetPadAxes(bool marksDirty = false) {
    return {{{SlotKind::kSetPadAxes, 0, marksDirty}}, 1};
}
constexpr SlotGroup PadAxes(bool setterMarksDirty = false) {
    return {{{SlotKind::kGetPadAxes}, {SlotKind::kSetPadAxes, 0, setterMarksDirty}}, 2};
}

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

// A getter of a value the processing publishes for the page (a meter or a state light).
constexpr SlotGroup PublishedGetter(bool marksDirty = false) {
    return {{{SlotKind::kGetPublished, 0, marksDirty}}, 1};
}
