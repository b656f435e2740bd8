// IChorusParams: the chorus's parameter interface. Every method holds the filter's lock for its
// whole body, checks no range and returns S_OK. Frequency and Contour are in Hz, Depth in
// samples, Delay in ms, Mix in percent, the levels in dB.
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

struct IChorusParams : public IUnknown {
    // Pad axis of each row (0 none, 1 X, 2 Y), in row order.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* frequency, int* depth, int* delay, int* mix,
                                                 int* contour) = 0;
    // Oscillator rate in Hz (page range 0..2000): value, then its low and high bounds.
    CORVANE_DECLARE_ROW_GETTER(Frequency)
    // Setting the pad axes does not mark the filter dirty.
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int frequency, int depth, int delay, int mix,
                                                 int contour) = 0;
    CORVANE_DECLARE_ROW_SETTERS(Frequency)
    // Sweep width in samples (page range 0..1024).
    CORVANE_DECLARE_ROW(Depth)
    // Base delay in ms (page range 0..100).
    CORVANE_DECLARE_ROW(Delay)
    // Wet share in percent (page range 0..100).
    CORVANE_DECLARE_ROW(Mix)
    // Corner of the wet low-pass in Hz (page range 0..20000).
    CORVANE_DECLARE_ROW(Contour)
    CORVANE_DECLARE_TEMPLATE_TAIL
};

CORVANE_SERIES_INTERFACE_ID(IChorusParams, 0x49)
