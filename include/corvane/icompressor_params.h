// ICompressorParams: the compressor's parameter interface. Every method holds the filter's lock
// for its whole body, checks no range and returns S_OK. Ratio is X:1, Threshold and Gain (the
// make-up) in dB, Attack and Release in ms. The rows' slot order (Threshold, Attack, Release,
// Ratio, Gain) differs from the block's and the page's (Ratio, Threshold, Attack, Release,
// Gain); both are part of the interface.
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

// {C0B5EE5B-8299-11D0-BCBB-444553540000}
inline constexpr IID IID_ICompressorParams = corvane::SeriesGuid(0x5B);

struct ICompressorParams : public IUnknown {
    // Pad axis of each row (0 none, 1 X, 2 Y) in block order. Setting them does not mark the
    // filter dirty.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* ratio, int* threshold, int* attack,
                                                 int* release, int* gain) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int ratio, int threshold, int attack, int release,
                                                 int gain) = 0;
    // 20 log10(envelope) + 40 of the last completed block: 0..40 spans -40..0 dB; minus
    // infinity after a reset.
    virtual HRESULT STDMETHODCALLTYPE GetInputLevel(float* level) = 0;
    // 20 log10(gain) + 40 of the last completed block: 40 is no attenuation.
    virtual HRESULT STDMETHODCALLTYPE GetAttenuation(float* level) = 0;
    // 2 while the last completed block's envelope was above the threshold, else 0.
    virtual HRESULT STDMETHODCALLTYPE GetCompState(int* state) = 0;
    // Threshold in dB (page range -90..0): value, then its low and high bounds.
    CORVANE_DECLARE_ROW(Threshold)
    // Attack time in ms (page range 0..1000).
    CORVANE_DECLARE_ROW(Attack)
    // Release time in ms (page range 0..1000).
    CORVANE_DECLARE_ROW(Release)
    // Ratio X:1 (page range 1..10000); below 1 compresses as 1.
    CORVANE_DECLARE_ROW(Ratio)
    // Make-up gain in dB (page range -36..36).
    CORVANE_DECLARE_ROW(Gain)
    CORVANE_DECLARE_TEMPLATE_TAIL
};

#ifdef __CRT_UUID_DECL
__CRT_UUID_DECL(ICompressorParams, 0xc0b5ee5b, 0x8299, 0x11d0, 0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54,
                0x00, 0x00)
#endif
