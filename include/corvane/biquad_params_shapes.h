// The two shapes of the biquad filters' parameter interfaces. Each plug-in's own header names
// one of them under its own IID: the high-pass and band-pass declare GetPadAxes, SetPadAxes, GetFrequency;
// the low-pass and band reject GetPadAxes, GetFrequency, SetPadAxes. The methods from
// SetFrequency on are the same in both.
//
// Every method holds the filter's lock for its whole body, checks no range and returns S_OK.
//   GetPadAxes / SetPadAxes        pad axis of each row: 0 none, 1 X, 2 Y
//   Get<Row>                       value, then the low and high bounds
//   SetFrequency                   Hz (page range 13..20000); recomputes the glide targets
//   SetQFactor                     resonance (page range 0.1..100); recomputes the glide targets
//   SetSmoothing                   frames between glide updates (page range 0..100)
//   Set<Row>Low / Set<Row>High     the row's bounds, used by the page only
//   Get/SetOutputLevelL, ...R      output levels in dB (page range -18..+18)
//   Get/SetPadPosition             pad marker centre in pad pixels: xy[0] = x, xy[1] = y
//   Get/SetChanged                 1 after a preset or a saved stream was applied
#pragma once

#include "corvane/params_interface.h"

// The methods both shapes declare after their first three, in this order.
#define CORVANE_BIQUAD_COMMON_METHODS      \
    CORVANE_DECLARE_ROW_SETTERS(Frequency) \
    CORVANE_DECLARE_ROW(QFactor)           \
    CORVANE_DECLARE_ROW(Smoothing)         \
    CORVANE_DECLARE_TEMPLATE_TAIL

namespace corvane::biquad {

struct IBiquadParamsAxesFirst : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* frequency, int* qFactor, int* smoothing) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int frequency, int qFactor, int smoothing) = 0;
    CORVANE_DECLARE_ROW_GETTER(Frequency)
    CORVANE_BIQUAD_COMMON_METHODS
};

struct IBiquadParamsFrequencyFirst : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* frequency, int* qFactor, int* smoothing) = 0;
    CORVANE_DECLARE_ROW_GETTER(Frequency)
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int frequency, int qFactor, int smoothing) = 0;
    CORVANE_BIQUAD_COMMON_METHODS
};

}  // namespace corvane::biquad

#undef CORVANE_BIQUAD_COMMON_METHODS
