// IPanParams: the pan's parameter interface. Every method holds the filter's lock for its whole
// body, checks no range and returns S_OK. Pan runs from -100 (left) to 100 (right), Volume and
// the levels are in dB. Its IID is the mid/side matrix's; the two filters still refuse each
// other's saved streams, whose blocks differ in size.
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

struct IPanParams : public IUnknown {
    // Pad axis of each triple (0 none, 1 X, 2 Y). Setting them does not mark the filter dirty.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* pan, int* volume, int* spare) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int pan, int volume, int spare) = 0;
    // Pan position (page range -100..100): value, then its low and high bounds.
    CORVANE_DECLARE_ROW(Pan)
    // Volume in dB (page range -36..0).
    CORVANE_DECLARE_ROW(Volume)
    // A saved triple without a page row and without effect on the sound; the getter also marks
    // the filter dirty.
    CORVANE_DECLARE_ROW(Spare)
    // Output levels in 1/3-dB steps.
    CORVANE_DECLARE_TEMPLATE_TAIL
};

// Member 0x70 of the series, which the mid/side matrix's interface shares.
CORVANE_SERIES_INTERFACE_ID(IPanParams, 0x70)
