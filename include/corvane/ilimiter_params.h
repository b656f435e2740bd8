// ILimiterParams: the limiter's parameter interface. Every method holds the filter's lock for
// its whole body, checks no range and returns S_OK. Ceiling and Volume are in dB, Release in
// ms. The rows' slot order (Volume, Release, Ceiling) differs from the block's and the page's
// (Ceiling, Volume, Release).
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

// {C0B5EE34-8299-11D0-BCBB-444553540000}
inline constexpr IID IID_ILimiterParams = corvane::SeriesGuid(0x34);

struct ILimiterParams : public IUnknown {
    // Pad axis of each row (0 none, 1 X, 2 Y) in block order. Setting them does not mark the
    // filter dirty.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* ceiling, int* volume, int* release) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int ceiling, int volume, int release) = 0;
    // trunc(20 log10(envelope)) of the last completed block, held at -40 or above, plus 40.
    virtual HRESULT STDMETHODCALLTYPE GetInputLevel(int* level) = 0;
    // trunc(20 log10(ceiling x gain / volume)), held at -40 or above, plus 40: 40 is none.
    virtual HRESULT STDMETHODCALLTYPE GetAttenuation(int* level) = 0;
    // 1 while the last completed block's envelope was above the ceiling, else 0.
    virtual HRESULT STDMETHODCALLTYPE GetLimState(int* state) = 0;
    // Volume in dB (page range -36..36): value, then its low and high bounds.
    CORVANE_DECLARE_ROW(Volume)
    // Release time in ms (page range 0..1000).
    CORVANE_DECLARE_ROW(Release)
    // Ceiling in dB (page range -96..0).
    CORVANE_DECLARE_ROW(Ceiling)
    CORVANE_DECLARE_TEMPLATE_TAIL
};

#ifdef __CRT_UUID_DECL
__CRT_UUID_DECL(ILimiterParams, 0xc0b5ee34, 0x8299, 0x11d0, 0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54,
                0x00, 0x00)
#endif
