// IEchoParams: the echo's parameter interface. Every method holds the filter's lock for its
// whole body, checks no range and returns S_OK. Delay in ms, Mix and Feedback in percent, the
// levels in dB.
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

struct IEchoParams : public IUnknown {
    // Pad axis of each row (0 none, 1 X, 2 Y), in row order.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* delay, int* mix, int* feedback) = 0;
    // Setting the pad axes does not mark the filter dirty.
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int delay, int mix, int feedback) = 0;
    // Delay of the echo in ms (page range 0..2000): a change is crossfaded; 0 plays one frame
    // behind at once.
    CORVANE_DECLARE_ROW(Delay)
    // Share of the delayed signal in the output in percent (page range 0..100).
    CORVANE_DECLARE_ROW(Mix)
    // Share of the delayed signal fed back into the delay in percent (page range 0..100).
    // GetFeedback marks the filter dirty.
    CORVANE_DECLARE_ROW(Feedback)
    CORVANE_DECLARE_TEMPLATE_TAIL
};

CORVANE_SERIES_INTERFACE_ID(IEchoParams, 0x3D)
