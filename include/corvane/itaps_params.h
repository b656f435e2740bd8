// ITapsParams: the multi-delay's parameter interface. Every method holds the filter's lock for
// its whole body, checks no range and returns S_OK. Mix in percent, delays in ms, attenuations
// in dB, the levels in dB. The pad axes cross this interface with Mix last (Delay 1, Delay 2,
// Att.Del 1, Att.Del 2, Att.Del 3, Mix), while the saved block keeps Mix's axis first.
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

struct ITapsParams : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* delay1, int* delay2, int* attDel1,
                                                 int* attDel2, int* attDel3, int* mix) = 0;
    // Setting the pad axes does not mark the filter dirty.
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int delay1, int delay2, int attDel1, int attDel2,
                                                 int attDel3, int mix) = 0;
    // Share of the three taps in the output in percent (page range 0..100).
    CORVANE_DECLARE_ROW(Mix)
    // The first and second tap's delay in ms (page range 0..2000), converted at the stream's
    // rate; the third tap lies at their sum.
    CORVANE_DECLARE_ROW(Delay1)
    CORVANE_DECLARE_ROW(Delay2)
    // Attenuation of each tap in dB (page range 0..96).
    CORVANE_DECLARE_ROW(AttDel1)
    CORVANE_DECLARE_ROW(AttDel2)
    CORVANE_DECLARE_ROW(AttDel3)
    CORVANE_DECLARE_TEMPLATE_TAIL
};

CORVANE_SERIES_INTERFACE_ID(ITapsParams, 0x52)
