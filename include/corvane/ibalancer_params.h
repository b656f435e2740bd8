// IBalancerParams: the stereo balance's parameter interface. Every method holds the filter's
// lock for its whole body, checks no range and returns S_OK. Both gains are in percent, the
// levels in dB.
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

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

CORVANE_SERIES_INTERFACE_ID(IBalancerParams, 0x76)
