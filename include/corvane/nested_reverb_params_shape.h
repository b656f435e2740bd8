// The parameter interface shape the hall and room reverbs share; each plug-in's own header names
// it under its own IID. Every method holds the filter's lock for its whole body, checks no range
// and returns S_OK; every setter marks the filter dirty, SetPadAxes too.
//   GetPadAxes / SetPadAxes        pad axis of each row: 0 none, 1 X, 2 Y
//   Diffusion                      % scaling every allpass gain (page range 0..140 hall, 0..100
//   room) Brightness                     % the low-pass coefficient of the input and the loop
//   (0..100) Feedback                       % the loop gain (0..100) Mix % of the reverberated
//   signal in the output (0..100) the template's tail            levels in dB, pad position,
//   changed flag
#pragma once

#include "corvane/params_interface.h"

namespace corvane::nested_reverb {

struct INestedReverbParams : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* diffusion, int* brightness, int* feedback,
                                                 int* mix) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int diffusion, int brightness, int feedback,
                                                 int mix) = 0;
    CORVANE_DECLARE_ROW(Diffusion)
    CORVANE_DECLARE_ROW(Brightness)
    CORVANE_DECLARE_ROW(Feedback)
    CORVANE_DECLARE_ROW(Mix)
    CORVANE_DECLARE_TEMPLATE_TAIL
};

}  // namespace corvane::nested_reverb
