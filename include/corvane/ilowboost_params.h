// ILowboostParams: the bass maximizer's parameter interface. Every method holds the filter's
// lock for its whole body, checks no range and returns S_OK; every setter but SetPadAxes marks
// the filter dirty.
#pragma once

#include "corvane/params_interface.h"

// {9BD80A02-6115-11D2-90F7-444553540000}
inline constexpr IID IID_ILowboostParams = {
    0x9bd80a02, 0x6115, 0x11d2, {0x90, 0xf7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

struct ILowboostParams : public IUnknown {
    // Pad axis of each row (0 none, 1 X, 2 Y), in row order.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* compression, int* harmonics, int* crossover,
                                                 int* lowCut, int* resonance, int* mix) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int compression, int harmonics, int crossover,
                                                 int lowCut, int resonance, int mix) = 0;
    // Lift of quiet low-band blocks in dB (page range 0..20): value, then low and high bounds.
    CORVANE_DECLARE_ROW(Compression)
    // Drive into the waveshaper in % (0..200).
    CORVANE_DECLARE_ROW(Harmonics)
    // Split frequency of the crossover in Hz (40..400).
    CORVANE_DECLARE_ROW(Crossover)
    // Corner of the low cut in Hz (5..200).
    CORVANE_DECLARE_ROW(LowCut)
    // Q of the low cut (0.5..5).
    CORVANE_DECLARE_ROW(Resonance)
    // Share of the shaped low band in % (0..100; 50 gives both bands at full level).
    CORVANE_DECLARE_ROW(Mix)
    // 1 "Odd and Even", any other value "Odd" (2 on the page).
    virtual HRESULT STDMETHODCALLTYPE GetHarmonicType(int* type) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetHarmonicType(int type) = 0;
    CORVANE_DECLARE_TEMPLATE_TAIL
};

#ifdef __CRT_UUID_DECL
__CRT_UUID_DECL(ILowboostParams, 0x9bd80a02, 0x6115, 0x11d2, 0x90, 0xf7, 0x44, 0x45, 0x53, 0x54,
                0x00, 0x00)
#endif
