// ISidebandsParams: the ring modulator's parameter interface. Every method holds the filter's
// lock for its whole body, checks no range and returns S_OK. Frequency and LFORate are in Hz,
// Mix and LFODepth in percent, the levels in dB.
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

// {C0B5EE31-8299-11D0-BCBB-444553540000}
inline constexpr IID IID_ISidebandsParams = corvane::SeriesGuid(0x31);

struct ISidebandsParams : public IUnknown {
    // Pad axis of each row (0 none, 1 X, 2 Y); the LFO rows' axes come depth first. Setting
    // them does not mark the filter dirty.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* frequency, int* mix, int* lfoDepth,
                                                 int* lfoRate) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int frequency, int mix, int lfoDepth,
                                                 int lfoRate) = 0;
    // Carrier frequency in Hz (page range 0..20000): value, then its low and high bounds.
    CORVANE_DECLARE_ROW(Frequency)
    // Share of the modulated signal in percent (page range 0..100).
    CORVANE_DECLARE_ROW(Mix)
    // Rate of the LFO that sweeps the carrier, in Hz (page range 0..1000). Its getter marks the
    // filter dirty; its value setter restarts the LFO.
    CORVANE_DECLARE_ROW(LFORate)
    // Sweep depth in percent of the carrier's step (page range 0..100). Its getter marks the
    // filter dirty; its value setter restarts the LFO.
    CORVANE_DECLARE_ROW(LFODepth)
    CORVANE_DECLARE_TEMPLATE_TAIL
};

#ifdef __CRT_UUID_DECL
__CRT_UUID_DECL(ISidebandsParams, 0xc0b5ee31, 0x8299, 0x11d0, 0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54,
                0x00, 0x00)
#endif
