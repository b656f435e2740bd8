// Reads what registration left under HKEY_CLASSES_ROOT.
#pragma once

#include <windows.h>

#include <string>

inline std::wstring GuidText(REFGUID guid) {
    WCHAR text[40] = {};
    StringFromGUID2(guid, text, 40);
    return text;
}

inline bool KeyExists(const std::wstring& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

// The string value `name` (null: the default value) of `path`; empty when there is none.
inline std::wstring ReadString(const std::wstring& path, const wchar_t* name) {
    WCHAR value[MAX_PATH] = {};
    DWORD bytes = sizeof(value);
    RegGetValueW(HKEY_CLASSES_ROOT, path.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &bytes);
    return value;
}
