// Calls an interface's methods by their slot in its method table, as a host compiled against
// the interface's contract does.
#pragma once

#include <windows.h>

template <class... Args>
HRESULT CallSlot(IUnknown* object, int slot, Args... args) {
    using Method = HRESULT(STDMETHODCALLTYPE*)(IUnknown*, Args...);
    void** table = *reinterpret_cast<void***>(object);
    return reinterpret_cast<Method>(table[slot])(object, args...);
}
