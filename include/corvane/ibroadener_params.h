// IBroadenerParams: the stereo broadener's parameter interface. Every method holds the filter's
// lock for its whole body, checks no range and returns S_OK. Levels are in dB, LowCut in Hz,
// SLevel is a factor on the side signal.
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

struct IBroadenerParams : public IUnknown {
    // Pad axis of each row: 0 none, 1 X, 2 Y. Setting them does not mark the filter dirty.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* sLevel, int* lowCut) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int sLevel, int lowCut) = 0;
    // Side level factor (page range 0..3): value, then its low and high bounds.
    CORVANE_DECLARE_ROW(SLevel)
    // Cut-off of the side high-pass in Hz (page range 0..6000).
    CORVANE_DECLARE_ROW(LowCut)
    CORVANE_DECLARE_TEMPLATE_TAIL
};

CORVANE_SERIES_INTERFACE_ID(IBroadenerParams, 0x82)
