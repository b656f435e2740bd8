// IBalancerParams: the stereo balance's parameter interface. Every method holds the filter's
// lock for its whole body, checks no range and returns S_OK. Both gains are in percent, the
// levels in dB.
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

// {C0B5EE76-8299-11D0-BCBB-444553540000}
inline constexpr IID IID_IBalancerParams = corvane::SeriesGuid(0x76);

struct IBalancerParams : public IUnknown {
    // Pad axis of each row: 0 none, 1 X, 2 Y. Setting them does not mark the filter dirty.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* rMinusLGain, int* rPlusLGain) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int rMinusLGain, int rPlusLGain) = 0;
    // Gain of the right channel in percent (page range 0..100): value, then its low and high
    // bounds.
    CORVANE_DECLARE_ROW(RMinusLGain)
    // Gain of the left channel in percent (page range 0..100).
    CORVANE_DECLARE_ROW(RPlusLGain)
    CORVANE_DECLARE_TEMPLATE_TAIL
};

#ifdef __CRT_UUID_DECL
__CRT_UUID_DECL(IBalancerParams, 0xc0b5ee76, 0x8299, 0x11d0, 0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54,
                0x00, 0x00)
#endif
