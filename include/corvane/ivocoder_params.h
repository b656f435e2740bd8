// IVocoderParams: the vocoder's parameter interface. Every method holds the filter's lock for
// its whole body, checks no range and returns S_OK. All three parameters are in percent, the
// levels in dB.
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

// {C0B5EE7F-8299-11D0-BCBB-444553540000}
inline constexpr IID IID_IVocoderParams = corvane::SeriesGuid(0x7F);

struct IVocoderParams : public IUnknown {
    // Pad axis of each row (0 none, 1 X, 2 Y), in row order.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* modulator, int* articulation, int* mix) = 0;
    // Which channel modulates (page range 0..100): 0 the left, the right carrying the sound; 100
    // the reverse; between, a cross-fade of the roles. Value, then its low and high bounds.
    CORVANE_DECLARE_ROW_GETTER(Modulator)
    // Setting the pad axes does not mark the filter dirty.
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int modulator, int articulation, int mix) = 0;
    CORVANE_DECLARE_ROW_SETTERS(Modulator)
    // How fast a band's gain may rise (page range 0..100): 100 at once, 0 never.
    CORVANE_DECLARE_ROW(Articulation)
    // Share of the vocoded carrier against the plain carrier (page range 0..100).
    CORVANE_DECLARE_ROW(Mix)
    CORVANE_DECLARE_TEMPLATE_TAIL
};

#ifdef __CRT_UUID_DECL
__CRT_UUID_DECL(IVocoderParams, 0xc0b5ee7f, 0x8299, 0x11d0, 0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54,
                0x00, 0x00)
#endif
