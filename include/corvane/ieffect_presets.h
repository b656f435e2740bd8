// IEffectPresets: the factory-preset interface that every Corvane-DX filter answers.
#pragma once

#include <unknwn.h>

// {36A22460-0CC9-11D0-8574-00A0C9053912}
inline constexpr IID IID_IEffectPresets = {
    0x36a22460, 0x0cc9, 0x11d0, {0x85, 0x74, 0x00, 0xa0, 0xc9, 0x05, 0x39, 0x12}};

struct IEffectPresets : public IUnknown {
    // Number of factory presets. S_OK; E_POINTER for a null pointer.
    virtual HRESULT STDMETHODCALLTYPE GetPresetCount(int* count) = 0;
    // Name of preset `index` (0..count-1) as UTF-16, cut to `length` characters and always
    // NUL-terminated. E_INVALIDARG for a bad index or a length below 1, E_POINTER for null.
    virtual HRESULT STDMETHODCALLTYPE GetPresetName(int index, WCHAR* name, int length) = 0;
    // Applies preset `index` through the parameter setters and raises the changed flag.
    // E_INVALIDARG for a bad index, and nothing changes.
    virtual HRESULT STDMETHODCALLTYPE ApplyPreset(int index) = 0;
};

#ifdef __CRT_UUID_DECL
__CRT_UUID_DECL(IEffectPresets, 0x36a22460, 0x0cc9, 0x11d0, 0x85, 0x74, 0x00, 0xa0, 0xc9, 0x05,
                0x39, 0x12)
#endif
