// ISquelchParams: the noise gate's parameter interface. Every method holds the filter's lock for
// its whole body, checks no range and returns S_OK. Threshold is in dB, Attack and Release in
// ms.
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

// {C0B5EE2E-8299-11D0-BCBB-444553540000}
inline constexpr IID IID_ISquelchParams = corvane::SeriesGuid(0x2E);

struct ISquelchParams : public IUnknown {
    // Pad axis of each row (0 none, 1 X, 2 Y) in row order. Setting them does not mark the
    // filter dirty.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* threshold, int* attack, int* release) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int threshold, int attack, int release) = 0;
    // trunc(10 log10(mean square)) of the input, held at -100 or above: -100..0 dB.
    virtual HRESULT STDMETHODCALLTYPE GetInputLevel(int* level) = 0;
    // 0 while the gate is open (or opening), 1 while it closes.
    virtual HRESULT STDMETHODCALLTYPE GetGateState(int* state) = 0;
    // Threshold in dB (page range -96..0): value, then its low and high bounds.
    CORVANE_DECLARE_ROW(Threshold)
    // Attack time in ms (page range 0..1000).
    CORVANE_DECLARE_ROW(Attack)
    // Release time in ms (page range 0..1000).
    CORVANE_DECLARE_ROW(Release)
    CORVANE_DECLARE_TEMPLATE_TAIL
};

#ifdef __CRT_UUID_DECL
__CRT_UUID_DECL(ISquelchParams, 0xc0b5ee2e, 0x8299, 0x11d0, 0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54,
                0x00, 0x00)
#endif
