// IPhaserParams: the phaser's parameter interface. Every method holds the filter's lock for its
// whole body, checks no range and returns S_OK. LFORate and BaseFreq are in Hz, Depth is the
// ratio whose square spans the sweep, Feedback in percent, the levels in dB (1/3-dB steps).
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

struct IPhaserParams : public IUnknown {
    // Pad axis of each row (0 none, 1 X, 2 Y), in row order. Setting them does not mark the
    // filter dirty.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* lfoRate, int* depth, int* baseFreq,
                                                 int* feedback) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int lfoRate, int depth, int baseFreq,
                                                 int feedback) = 0;
    // Sweep rate in Hz (page range 0..4000; the sweep repeats at 0.7792 x LFORate): value, then
    // its low and high bounds. The setter restarts the sweep.
    CORVANE_DECLARE_ROW(LFORate)
    // Sweep ratio: the break frequency runs from BaseFreq to BaseFreq x Depth^2 (page range
    // 0.1..10). The setter restarts the sweep.
    CORVANE_DECLARE_ROW(Depth)
    // Lowest break frequency in Hz (page range 10..10000). The getter marks the filter dirty;
    // the setter restarts the sweep.
    CORVANE_DECLARE_ROW(BaseFreq)
    // Share of the chain's output fed back in percent (page range 0..100). The getter marks
    // the filter dirty.
    CORVANE_DECLARE_ROW(Feedback)
    CORVANE_DECLARE_TEMPLATE_TAIL
};

CORVANE_SERIES_INTERFACE_ID(IPhaserParams, 0x4F)
