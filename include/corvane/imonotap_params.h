// IMonotapParams: the single delay's parameter interface. Every method holds the filter's lock
// for its whole body, checks no range and returns S_OK. Delay in ms, Mix in percent, the levels
// in dB; Spare is stored, saved and preset but drives nothing.
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

struct IMonotapParams : public IUnknown {
    // Pad axis of Delay, Mix and Spare (0 none, 1 X, 2 Y), in block order.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* delay, int* mix, int* spare) = 0;
    // Setting the pad axes does not mark the filter dirty.
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int delay, int mix, int spare) = 0;
    // Delay in ms (page range 0..4000), always 44.1 frames per ms of interleaved stereo: a
    // change is crossfaded; 0 plays one frame behind at once.
    CORVANE_DECLARE_ROW(Delay)
    // Share of the delayed signal in the output in percent (page range 0..100).
    CORVANE_DECLARE_ROW(Mix)
    // A stored triple without effect; GetSpare marks the filter dirty.
    CORVANE_DECLARE_ROW(Spare)
    CORVANE_DECLARE_TEMPLATE_TAIL
};

CORVANE_SERIES_INTERFACE_ID(IMonotapParams, 0x37)
