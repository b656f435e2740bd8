// IVibratoParams: the vibrato's parameter interface. Every method holds the filter's lock for
// its whole body, checks no range and returns S_OK. Frequency is in Hz, Depth in percent, the
// levels in dB.
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

struct IVibratoParams : public IUnknown {
    // Pad axis of each row (0 none, 1 X, 2 Y), in row order. Setting them does not mark the
    // filter dirty.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* frequency, int* depth) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int frequency, int depth) = 0;
    // Oscillator rate in Hz (page range 0..2000; below 0.001 runs at 0.001): value, then its
    // low and high bounds.
    CORVANE_DECLARE_ROW(Frequency)
    // Pitch depth in percent (page range 0..100).
    CORVANE_DECLARE_ROW(Depth)
    CORVANE_DECLARE_TEMPLATE_TAIL
};

CORVANE_SERIES_INTERFACE_ID(IVibratoParams, 0x43)
