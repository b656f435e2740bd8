// IFlangerParams: the flanger's parameter interface. Every method holds the filter's lock for
// its whole body, checks no range and returns S_OK. Frequency is in Hz, Depth in 1/1024ths of
// the 100-sample swing, Feedback and Mix in percent, the levels in dB.
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

struct IFlangerParams : public IUnknown {
    // Pad axis of each row (0 none, 1 X, 2 Y), in row order. Setting them marks the filter
    // dirty.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* frequency, int* depth, int* feedback,
                                                 int* mix) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int frequency, int depth, int feedback,
                                                 int mix) = 0;
    // Oscillator rate in Hz (page range 0..2000): value, then its low and high bounds.
    CORVANE_DECLARE_ROW(Frequency)
    // Sweep width, Depth x 100 / 1024 samples (page range 0..1024).
    CORVANE_DECLARE_ROW(Depth)
    // Share of the swept tap fed back into the line in percent (page range 0..100).
    CORVANE_DECLARE_ROW(Feedback)
    // Wet share in percent (page range 0..100).
    CORVANE_DECLARE_ROW(Mix)
    CORVANE_DECLARE_TEMPLATE_TAIL
};

CORVANE_SERIES_INTERFACE_ID(IFlangerParams, 0x4C)
