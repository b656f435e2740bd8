// IFreqslideParams: the frequency shifter's parameter interface. Every method holds the filter's
// lock for its whole body, checks no range and returns S_OK. LFOFreq, LFODepth and BaseFreq are
// in Hz, Feedback in percent, the levels in dB. The Hz value setters store the value plus 1e-19
// (so a 0 is kept as 1e-19).
#pragma once

#include "corvane/params_interface.h"

// {D70E1EA2-A42F-11D1-90A2-444553540000}
inline constexpr IID IID_IFreqslideParams = {
    0xd70e1ea2, 0xa42f, 0x11d1, {0x90, 0xa2, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

struct IFreqslideParams : public IUnknown {
    // Pad axis of each row (0 none, 1 X, 2 Y), in row order. Setting them marks the filter
    // dirty.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* lfoFreq, int* lfoDepth, int* feedback,
                                                 int* baseFreq) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int lfoFreq, int lfoDepth, int feedback,
                                                 int baseFreq) = 0;
    // Rate of the LFO that swings the shift, in Hz (page range 0..100): value, then its low and
    // high bounds.
    CORVANE_DECLARE_ROW(LFOFreq)
    // How far the LFO swings the shift, in Hz (page range 0..20000).
    CORVANE_DECLARE_ROW(LFODepth)
    // Share of the output fed back into the input, in percent (page range 0..100).
    CORVANE_DECLARE_ROW(Feedback)
    // The shift in Hz, negative shifting down (page range -20000..20000).
    CORVANE_DECLARE_ROW(BaseFreq)
    CORVANE_DECLARE_TEMPLATE_TAIL
};

#ifdef __CRT_UUID_DECL
__CRT_UUID_DECL(IFreqslideParams, 0xd70e1ea2, 0xa42f, 0x11d1, 0x90, 0xa2, 0x44, 0x45, 0x53, 0x54,
                0x00, 0x00)
#endif
