// IRotatorParams: the auto-pan's parameter interface. Every method holds the filter's lock for
// its whole body, checks no range and returns S_OK. Pan runs from -100 (left) to 100 (right),
// LFOFreq is in Hz, LFODepth in percent, the levels in dB.
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

struct IRotatorParams : public IUnknown {
    // Pad axis of each row (0 none, 1 X, 2 Y), in row order.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* pan, int* lfoFreq, int* lfoDepth) = 0;
    // Pan position (page range -100..100): value, then its low and high bounds.
    CORVANE_DECLARE_ROW_GETTER(Pan)
    // Setting the pad axes marks the filter dirty.
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int pan, int lfoFreq, int lfoDepth) = 0;
    CORVANE_DECLARE_ROW_SETTERS(Pan)
    // Oscillator rate in Hz (page range 0.01..2000); exactly 0 also silences the oscillator.
    CORVANE_DECLARE_ROW(LFOFreq)
    // Swing of the pan in percent (page range 0..100); exactly 0 also silences the oscillator.
    CORVANE_DECLARE_ROW(LFODepth)
    CORVANE_DECLARE_TEMPLATE_TAIL
};

CORVANE_SERIES_INTERFACE_ID(IRotatorParams, 0x67)
