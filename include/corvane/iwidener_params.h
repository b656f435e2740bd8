// IWidenerParams: the quasi-stereo widener's parameter interface. Every method holds the
// filter's lock for its whole body, checks no range and returns S_OK. Depth is in percent,
// Delay in ms, LowCut in Hz, the levels in dB.
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

struct IWidenerParams : public IUnknown {
    // Pad axis of each row (0 none, 1 X, 2 Y), in row order.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* depth, int* delay, int* lowCut) = 0;
    // Share of the delayed, filtered mid signal in percent (page range 0..100): value, then its
    // low and high bounds.
    CORVANE_DECLARE_ROW_GETTER(Depth)
    // Setting the pad axes does not mark the filter dirty.
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int depth, int delay, int lowCut) = 0;
    CORVANE_DECLARE_ROW_SETTERS(Depth)
    // Delay of the mid signal in ms (page range 1..100); longer delays wrap round the ring.
    CORVANE_DECLARE_ROW(Delay)
    // Cut-off of the high-pass on the delayed signal in Hz (page range 13..10000).
    CORVANE_DECLARE_ROW(LowCut)
    CORVANE_DECLARE_TEMPLATE_TAIL
};

CORVANE_SERIES_INTERFACE_ID(IWidenerParams, 0x73)
