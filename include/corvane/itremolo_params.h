// ITremoloParams: the tremolo's parameter interface. Every method holds the filter's lock for
// its whole body, checks no range and returns S_OK. Rate is in Hz, Depth in percent, the
// levels in dB.
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

struct ITremoloParams : public IUnknown {
    // Pad axis of each row (0 none, 1 X, 2 Y), in row order. Setting them does not mark the
    // filter dirty.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* rate, int* depth) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int rate, int depth) = 0;
    // Oscillator rate in Hz (page range 0..2000): value, then its low and high bounds.
    CORVANE_DECLARE_ROW(Rate)
    // Depth in percent (page range 0..100): with w = Depth / 100 the gain swings between w - 1
    // and 2w - 1.
    CORVANE_DECLARE_ROW(Depth)
    CORVANE_DECLARE_TEMPLATE_TAIL
};

CORVANE_SERIES_INTERFACE_ID(ITremoloParams, 0x46)
