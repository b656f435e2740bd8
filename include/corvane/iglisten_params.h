// IGlistenParams: the harmonic exciter's parameter interface. Every method holds the filter's
// lock for its whole body, checks no range and returns S_OK; every setter but SetPadAxes marks
// the filter dirty.
#pragma once

#include "corvane/params_interface.h"

// {E39A45E0-3949-11D2-90F0-444553540000}
inline constexpr IID IID_IGlistenParams = {
    0xe39a45e0, 0x3949, 0x11d2, {0x90, 0xf0, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

struct IGlistenParams : public IUnknown {
    // Pad axis of each row (0 none, 1 X, 2 Y), in row order.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* harmonics, int* dynamics, int* crossover,
                                                 int* spectralMix) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int harmonics, int dynamics, int crossover,
                                                 int spectralMix) = 0;
    // Drive into the waveshaper in % (page range 0..200): value, then its low and high bounds.
    CORVANE_DECLARE_ROW(Harmonics)
    // Threshold of the block normaliser in % (0..100): 10^(Dynamics / 100 - 1).
    CORVANE_DECLARE_ROW(Dynamics)
    // Split frequency of the crossover in Hz (500..10000).
    CORVANE_DECLARE_ROW(Crossover)
    // Level of the shaped high band in dB (-24..12).
    CORVANE_DECLARE_ROW(SpectralMix)
    // 1 "Odd and Even (Warm)", any other value "Odd (Bright)" (2 on the page).
    virtual HRESULT STDMETHODCALLTYPE GetHarmonicType(int* type) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetHarmonicType(int type) = 0;
    // 1 "Good", 2 "Better", 3 "Best" (oversampling 1x, 2x, 4x); other values keep the factor.
    virtual HRESULT STDMETHODCALLTYPE GetQualityLevel(int* quality) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetQualityLevel(int quality) = 0;
    CORVANE_DECLARE_TEMPLATE_TAIL
};

#ifdef __CRT_UUID_DECL
__CRT_UUID_DECL(IGlistenParams, 0xe39a45e0, 0x3949, 0x11d2, 0x90, 0xf0, 0x44, 0x45, 0x53, 0x54,
                0x00, 0x00)
#endif
