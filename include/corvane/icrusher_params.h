// ICrusherParams: the sample-rate and bit-depth reducer's parameter interface. Every method
// holds the filter's lock for its whole body, checks no range and returns S_OK. BitDepth is in
// bits, Rate in Hz (the hold rate of a 32000 Hz stream), the levels in dB.
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

// {C0B5EE64-8299-11D0-BCBB-444553540000}
inline constexpr IID IID_ICrusherParams = corvane::SeriesGuid(0x64);

struct ICrusherParams : public IUnknown {
    // Pad axis of each row (0 none, 1 X, 2 Y), in row order. Setting them does not mark the
    // filter dirty.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* bitDepth, int* rate) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int bitDepth, int rate) = 0;
    // Word length in bits (page range 1..16), fractional values blending the two neighbouring
    // lengths: value, then its low and high bounds.
    CORVANE_DECLARE_ROW(BitDepth)
    // Hold rate in Hz (page range 32..32000): each sample is held 32000 / Rate frames, whatever
    // the stream's rate.
    CORVANE_DECLARE_ROW(Rate)
    CORVANE_DECLARE_TEMPLATE_TAIL
};

#ifdef __CRT_UUID_DECL
__CRT_UUID_DECL(ICrusherParams, 0xc0b5ee64, 0x8299, 0x11d0, 0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54,
                0x00, 0x00)
#endif
