// ITransposerParams: the pitch changer's parameter interface. Every method holds the filter's
// lock for its whole body, checks no range and returns S_OK. Pitch, XFade, Feedback and Mix are
// in percent, Grain in samples, the levels in dB.
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

// {C0B5EE79-8299-11D0-BCBB-444553540000}
inline constexpr IID IID_ITransposerParams = corvane::SeriesGuid(0x79);

struct ITransposerParams : public IUnknown {
    // Pad axis of each row (0 none, 1 X, 2 Y), in row order.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* pitch, int* grain, int* xfade, int* feedback,
                                                 int* mix) = 0;
    // Playback speed in percent (page range -200..200): 100 unchanged, 200 an octave up,
    // negative reversed. Value, then its low and high bounds.
    CORVANE_DECLARE_ROW_GETTER(Pitch)
    // Setting the pad axes does not mark the filter dirty.
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int pitch, int grain, int xfade, int feedback,
                                                 int mix) = 0;
    CORVANE_DECLARE_ROW_SETTERS(Pitch)
    // Grain length in samples (page range 0..16384); a change reaches the processing at its
    // next buffer.
    CORVANE_DECLARE_ROW(Grain)
    // Crossfade share of the grain in percent (page range 0..100); a change reaches the
    // processing at its next buffer.
    CORVANE_DECLARE_ROW(XFade)
    // Share of the output fed back into the delay line, in percent (page range 0..75).
    CORVANE_DECLARE_ROW(Feedback)
    // Share of the pitch-changed signal in percent (page range 0..100).
    CORVANE_DECLARE_ROW(Mix)
    CORVANE_DECLARE_TEMPLATE_TAIL
};

#ifdef __CRT_UUID_DECL
__CRT_UUID_DECL(ITransposerParams, 0xc0b5ee79, 0x8299, 0x11d0, 0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54,
                0x00, 0x00)
#endif
