// ISumDiffParams: the mid/side matrix's parameter interface. Every method holds the filter's
// lock for its whole body, checks no range and returns S_OK. CenterPos is in degrees (-90 left
// .. +90 right), SideVolume and the levels in dB, Smoothing in frames between glide updates.
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

struct ISumDiffParams : public IUnknown {
    // Pad axis of each row (0 none, 1 X, 2 Y), in row order.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* centerPos, int* sideVolume,
                                                 int* smoothing) = 0;
    // Centre angle in degrees (page range -90..90): value, then its low and high bounds.
    CORVANE_DECLARE_ROW_GETTER(CenterPos)
    // Setting the pad axes does not mark the filter dirty.
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int centerPos, int sideVolume, int smoothing) = 0;
    CORVANE_DECLARE_ROW_SETTERS(CenterPos)
    // Side signal gain in dB (page range -96..6).
    CORVANE_DECLARE_ROW(SideVolume)
    // Frames between glide updates (page range 0..100); a new value waits for the running
    // countdown.
    CORVANE_DECLARE_ROW(Smoothing)
    CORVANE_DECLARE_OUTPUT_LEVELS
    CORVANE_DECLARE_PAD_POSITION
    // 1: the input roles are exchanged (M from the right channel); any other value: not. The
    // getter also marks the filter dirty.
    virtual HRESULT STDMETHODCALLTYPE GetInputSwap(int* swap) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetInputSwap(int swap) = 0;
    // 1: the output roles are exchanged; any other value: not. The getter also marks dirty.
    virtual HRESULT STDMETHODCALLTYPE GetOutputSwap(int* swap) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetOutputSwap(int swap) = 0;
    CORVANE_DECLARE_CHANGED
};

// Member 0x70 of the series, which the pan's interface shares.
CORVANE_SERIES_INTERFACE_ID(ISumDiffParams, 0x70)
