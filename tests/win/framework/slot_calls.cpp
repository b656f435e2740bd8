/*
 * Calls an interface's methods by their position in its slot table, and tells which words of the
 * parameter block each kind of slot deals with. A caller sizes its arguments with PointerCount or
 * WordsOf, then passes them to CallGetter or CallSetter, which skip the IUnknown slots and spread
 * the vector into a real call. Nothing here checks the arguments against the method's signature,
 * so the slot's kind, its index and the vector must agree. No state is kept between calls.
 */
#include "slot_calls.h"

#include <cstring>

#include "method_slots.h"

namespace {

constexpr int kFirstSlot = 3;  // after QueryInterface, AddRef, Release

// The number of arguments must be fixed when a call is compiled, so each supported size has its
// own case. T must be the parameters' real type, since floats and integers may travel in different
// registers. An empty vector, or one of more than six, gives E_NOTIMPL without a call.
template <class T>
HRESULT CallWithArguments(IUnknown* object, int slot, const std::vector<T>& a) {
    switch (a.size()) {
        case 1:
            return CallSlot(object, slot, a[0]);
        case 2:
            return CallSlot(object, slot, a[0], a[1]);
        case 3:
            return CallSlot(object, slot, a[0], a[1], a[2]);
        case 4:
            return CallSlot(object, slot, a[0], a[1], a[2], a[3]);
        case 5:
            return CallSlot(object, slot, a[0], a[1], a[2], a[3], a[4]);
        case 6:
            return CallSlot(object, slot, a[0], a[1], a[2], a[3], a[4], a[5]);
        default:
            return E_NOTIMPL;
    }
}

// Setters not listed, such as those for axes, pad position and integer words, take ints. A new
// float setter must be added here, or its bits would be passed as an int.
bool TakesFloat(SlotKind kind) {
    switch (kind) {
        case SlotKind::kSetValue:
        case SlotKind::kSetLow:
        case SlotKind::kSetHigh:
        case SlotKind::kSetLevelL:
        case SlotKind::kSetLevelR:
            return true;
        default:
            return false;
    }
}

}  // namespace

// A kind missing from this list counts as a setter, so a new getter has to be added.
bool IsGetter(SlotKind kind) {
    switch (kind) {
        case SlotKind::kGetPadAxes:
        case SlotKind::kGetRow:
        case SlotKind::kGetLevelL:
        case SlotKind::kGetLevelR:
        case SlotKind::kGetPadPosition:
        case SlotKind::kGetChanged:
        case SlotKind::kGetIntWord:
        case SlotKind::kGetPublished:
            return true;
        default:
            return false;
    }
}

// Gives byte offsets into the block, in the order of the method's arguments.
std::vector<std::size_t> WordsOf(const InterfaceSlot& slot, const corvane::BlockLayout& layout,
                                 std::span<const int> axisArgumentRows) {
    const int row = slot.index;
    switch (slot.kind) {
        case SlotKind::kGetPadAxes:
        case SlotKind::kSetPadAxes: {
            // Starts in row order, then puts the rows in argument order: with three rows and {2,
            // 0, 1}, the result is axis[2], axis[0], axis[1]. An empty span keeps row order. A
            // span longer than the row count would write past the end, and a shorter one could
            // repeat a word.
            std::vector<std::size_t> words(layout.axis, layout.axis + layout.rows);
            for (std::size_t k = 0; k < axisArgumentRows.size(); ++k) {
                words[k] = layout.axis[axisArgumentRows[k]];
            }
            return words;
        }
        case SlotKind::kGetRow:
            return {layout.value[row], layout.low[row], layout.high[row]};
        case SlotKind::kSetValue:
            return {layout.value[row]};
        case SlotKind::kSetLow:
            return {layout.low[row]};
        case SlotKind::kSetHigh:
            return {layout.high[row]};
        case SlotKind::kGetLevelL:
        case SlotKind::kSetLevelL:
            return {layout.levelL};
        case SlotKind::kGetLevelR:
        case SlotKind::kSetLevelR:
            return {layout.levelR};
        case SlotKind::kGetPadPosition:
        case SlotKind::kSetPadPosition:
            return {layout.padX, layout.padY};
        case SlotKind::kGetChanged:
        case SlotKind::kSetChanged:
        case SlotKind::kGetPublished:
            // These slots have no word in the block, but PointerCount still gives 1 for the two
            // getters, so the argument count can't be taken from this result.
            return {};
        case SlotKind::kGetIntWord:
        case SlotKind::kSetIntWord:
            // For integer words the slot's index is itself the byte offset, not a row number.
            return {static_cast<std::size_t>(slot.index)};
    }
    return {};
}

// Counts pointers, not words: the pad position getter takes one pointer although WordsOf lists two
// words for it.
int PointerCount(const InterfaceSlot& slot, int rows) {
    switch (slot.kind) {
        case SlotKind::kGetPadAxes:
            return rows;
        case SlotKind::kGetRow:
            return 3;
        default:
            return 1;
    }
}

// The index counts from the interface's own first method, so index 0 is slot 3 of the table.
HRESULT CallGetter(IUnknown* object, int index, const std::vector<void*>& pointers) {
    return CallWithArguments(object, kFirstSlot + index, pointers);
}

// Each word is a raw 32-bit pattern, copied and not converted: 0x3F800000 reaches a float setter
// as 1.0. SetChanged has no block word, so its caller must supply one itself; an empty vector ends
// in E_NOTIMPL.
HRESULT CallSetter(IUnknown* object, int index, const InterfaceSlot& slot,
                   const std::vector<std::uint32_t>& words) {
    if (TakesFloat(slot.kind)) {
        std::vector<float> values(words.size());
        std::memcpy(values.data(), words.data(), words.size() * 4);
        return CallWithArguments(object, kFirstSlot + index, values);
    }
    std::vector<int> values(words.size());
    std::memcpy(values.data(), words.data(), words.size() * 4);
    return CallWithArguments(object, kFirstSlot + index, values);
}

// The kind alone does not tell which row or word is meant, so those names keep a placeholder in
// angle brackets. The strings are literals and must not be freed.
const char* SlotName(SlotKind kind) {
    switch (kind) {
        case SlotKind::kGetPadAxes:
            return "GetPadAxes";
        case SlotKind::kSetPadAxes:
            return "SetPadAxes";
        case SlotKind::kGetRow:
            return "Get<Row>";
        case SlotKind::kSetValue:
            return "Set<Row>";
        case SlotKind::kSetLow:
            return "Set<Row>Low";
        case SlotKind::kSetHigh:
            return "Set<Row>High";
        case SlotKind::kGetLevelL:
            return "GetOutputLevelL";
        case SlotKind::kSetLevelL:
            return "SetOutputLevelL";
        case SlotKind::kGetLevelR:
            return "GetOutputLevelR";
        case SlotKind::kSetLevelR:
            return "SetOutputLevelR";
        case SlotKind::kGetPadPosition:
            return "GetPadPosition";
        case SlotKind::kSetPadPosition:
            return "SetPadPosition";
        case SlotKind::kGetChanged:
            return "GetChanged";
        case SlotKind::kSetChanged:
            return "SetChanged";
        case SlotKind::kGetIntWord:
            return "Get<Word>";
        case SlotKind::kSetIntWord:
            return "Set<Word>";
        case SlotKind::kGetPublished:
            return "Get<Published>";
    }
    return "?";
}
