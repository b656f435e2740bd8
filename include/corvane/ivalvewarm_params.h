// IValvewarmParams: the tube/tape saturation's parameter interface. Every method holds the
// filter's lock for its whole body, checks no range and returns S_OK; every setter but
// SetPadAxes marks the filter dirty.
#pragma once

#include "corvane/params_interface.h"

// {174BCA01-330D-11D2-90EF-444553540000}
inline constexpr IID IID_IValvewarmParams = {
    0x174bca01, 0x330d, 0x11d2, {0x90, 0xef, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

struct IValvewarmParams : public IUnknown {
    // Pad axis of each row (0 none, 1 X, 2 Y), in row order.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* warmth, int* gain) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int warmth, int gain) = 0;
    // Smoothing of the waveshaper's gain in % (page range 0..100): value, then low and high.
    CORVANE_DECLARE_ROW(Warmth)
    // Drive into the waveshaper in dB (-6..50).
    CORVANE_DECLARE_ROW(Gain)
    // 1 "Tube Type1", 2 "Tube Type2", 3 "Tape Type1", 4 (and any other value) "Tape Type2".
    virtual HRESULT STDMETHODCALLTYPE GetSaturationType(int* type) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetSaturationType(int type) = 0;
    // 1 "Good", 2 "Better", 3 "Best" (oversampling 1x, 2x, 4x); other values keep the factor.
    virtual HRESULT STDMETHODCALLTYPE GetQualityLevel(int* quality) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetQualityLevel(int quality) = 0;
    CORVANE_DECLARE_TEMPLATE_TAIL
};

#ifdef __CRT_UUID_DECL
__CRT_UUID_DECL(IValvewarmParams, 0x174bca01, 0x330d, 0x11d2, 0x90, 0xef, 0x44, 0x45, 0x53, 0x54,
                0x00, 0x00)
#endif
