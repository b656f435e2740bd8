// The two shapes of the biquad filters' parameter interfaces. Each plug-in names one of them
// under its own IID: the high-pass and band-pass declare GetPadAxes, SetPadAxes, GetFrequency;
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

#include <array>

#include "framework/params_binding.h"

// The methods both shapes declare after their first three, in this order.
#define CORVANE_BIQUAD_COMMON_METHODS                                                          \
    virtual HRESULT STDMETHODCALLTYPE SetFrequency(float value) = 0;                           \
    virtual HRESULT STDMETHODCALLTYPE SetFrequencyLow(float low) = 0;                          \
    virtual HRESULT STDMETHODCALLTYPE SetFrequencyHigh(float high) = 0;                        \
    virtual HRESULT STDMETHODCALLTYPE GetQFactor(float* value, float* low, float* high) = 0;   \
    virtual HRESULT STDMETHODCALLTYPE SetQFactor(float value) = 0;                             \
    virtual HRESULT STDMETHODCALLTYPE SetQFactorLow(float low) = 0;                            \
    virtual HRESULT STDMETHODCALLTYPE SetQFactorHigh(float high) = 0;                          \
    virtual HRESULT STDMETHODCALLTYPE GetSmoothing(float* value, float* low, float* high) = 0; \
    virtual HRESULT STDMETHODCALLTYPE SetSmoothing(float value) = 0;                           \
    virtual HRESULT STDMETHODCALLTYPE SetSmoothingLow(float low) = 0;                          \
    virtual HRESULT STDMETHODCALLTYPE SetSmoothingHigh(float high) = 0;                        \
    virtual HRESULT STDMETHODCALLTYPE GetOutputLevelL(float* level) = 0;                       \
    virtual HRESULT STDMETHODCALLTYPE SetOutputLevelL(float level) = 0;                        \
    virtual HRESULT STDMETHODCALLTYPE GetOutputLevelR(float* level) = 0;                       \
    virtual HRESULT STDMETHODCALLTYPE SetOutputLevelR(float level) = 0;                        \
    virtual HRESULT STDMETHODCALLTYPE GetPadPosition(int* xy) = 0;                             \
    virtual HRESULT STDMETHODCALLTYPE SetPadPosition(int x, int y) = 0;                        \
    virtual HRESULT STDMETHODCALLTYPE GetChanged(int* changed) = 0;                            \
    virtual HRESULT STDMETHODCALLTYPE SetChanged(int changed) = 0;

namespace corvane::biquad {

// The suite's GUID series {C0B5EExx-8299-11D0-BCBB-444553540000}, which the four filters draw
// their CLSIDs and IIDs from.
constexpr GUID SeriesGuid(unsigned char xx) {
    return {0xc0b5ee00u | xx, 0x8299, 0x11d0, {0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
}

struct IBiquadParamsAxesFirst : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* frequency, int* qFactor, int* smoothing) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int frequency, int qFactor, int smoothing) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFrequency(float* value, float* low, float* high) = 0;
    CORVANE_BIQUAD_COMMON_METHODS
};

struct IBiquadParamsFrequencyFirst : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* frequency, int* qFactor, int* smoothing) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFrequency(float* value, float* low, float* high) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int frequency, int qFactor, int smoothing) = 0;
    CORVANE_BIQUAD_COMMON_METHODS
};

template <class Params>
inline constexpr std::array<RowMethods<Params>, 3> kBiquadRows = {
    CORVANE_ROW_METHODS(Params, Frequency),
    CORVANE_ROW_METHODS(Params, QFactor),
    CORVANE_ROW_METHODS(Params, Smoothing),
};

}  // namespace corvane::biquad

#undef CORVANE_BIQUAD_COMMON_METHODS
