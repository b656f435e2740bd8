// Calls an interface's methods by their slot in its method table, as a host compiled against
// the interface's contract does, and checks the slots every parameter interface ends with.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

template <class... Args>
HRESULT CallSlot(IUnknown* object, int slot, Args... args) {
    using Method = HRESULT(STDMETHODCALLTYPE*)(IUnknown*, Args...);
    void** table = *reinterpret_cast<void***>(object);
    return reinterpret_cast<Method>(table[slot])(object, args...);
}

// GetOutputLevelL, SetOutputLevelL, GetOutputLevelR, SetOutputLevelR from `first` on.
inline void ExpectLevelSlots(IUnknown* raw, int first) {
    float left = 0, right = 0;
    EXPECT_EQ(S_OK, CallSlot(raw, first + 1, -4.0f));
    EXPECT_EQ(S_OK, CallSlot(raw, first + 3, 5.0f));
    EXPECT_EQ(S_OK, CallSlot(raw, first, &left));
    EXPECT_EQ(S_OK, CallSlot(raw, first + 2, &right));
    EXPECT_EQ(-4.0f, left);
    EXPECT_EQ(5.0f, right);
}

// GetPadPosition, SetPadPosition from `first` on.
inline void ExpectPadPositionSlots(IUnknown* raw, int first) {
    int xy[2] = {};
    EXPECT_EQ(S_OK, CallSlot(raw, first + 1, 21, 43));
    EXPECT_EQ(S_OK, CallSlot(raw, first, xy));
    EXPECT_EQ(21, xy[0]);
    EXPECT_EQ(43, xy[1]);
}

// GetChanged, SetChanged from `first` on.
inline void ExpectChangedSlots(IUnknown* raw, int first) {
    int changed = -1;
    EXPECT_EQ(S_OK, CallSlot(raw, first + 1, 3));
    EXPECT_EQ(S_OK, CallSlot(raw, first, &changed));
    EXPECT_EQ(3, changed);
}

// The template's tail: the levels, the pad position and the changed flag, from `first` on.
inline void ExpectTemplateTailSlots(IUnknown* raw, int first) {
    ExpectLevelSlots(raw, first);
    ExpectPadPositionSlots(raw, first + 4);
    ExpectChangedSlots(raw, first + 6);
}
