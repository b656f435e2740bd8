// IBalancerParams: the stereo balance's parameter interface. Every method holds the filter's
// lock for its whole body, checks no range and returns S_OK. Both gains are in percent, the
// levels in dB.
#pragma once

#include <array>

#include "framework/params_binding.h"

// {C0B5EE76-8299-11D0-BCBB-444553540000}
inline constexpr IID IID_IBalancerParams = {
    0xc0b5ee76, 0x8299, 0x11d0, {0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

struct IBalancerParams : public IUnknown {
    // Pad axis of each row: 0 none, 1 X, 2 Y. Setting them does not mark the filter dirty.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* rMinusLGain, int* rPlusLGain) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int rMinusLGain, int rPlusLGain) = 0;
    // Gain of the right channel in percent (page range 0..100): value, then its low and high
    // bounds.
    virtual HRESULT STDMETHODCALLTYPE GetRMinusLGain(float* value, float* low, float* high) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetRMinusLGain(float value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetRMinusLGainLow(float low) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetRMinusLGainHigh(float high) = 0;
    // Gain of the left channel in percent (page range 0..100).
    virtual HRESULT STDMETHODCALLTYPE GetRPlusLGain(float* value, float* low, float* high) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetRPlusLGain(float value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetRPlusLGainLow(float low) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetRPlusLGainHigh(float high) = 0;
    // Output levels in dB (page range -18..+18).
    virtual HRESULT STDMETHODCALLTYPE GetOutputLevelL(float* level) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetOutputLevelL(float level) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetOutputLevelR(float* level) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetOutputLevelR(float level) = 0;
    // Pad marker centre in pad pixels: xy[0] = x, xy[1] = y.
    virtual HRESULT STDMETHODCALLTYPE GetPadPosition(int* xy) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadPosition(int x, int y) = 0;
    // 1 after a preset or a saved stream was applied, until the page clears it.
    virtual HRESULT STDMETHODCALLTYPE GetChanged(int* changed) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetChanged(int changed) = 0;
};

#ifdef __CRT_UUID_DECL
__CRT_UUID_DECL(IBalancerParams, 0xc0b5ee76, 0x8299, 0x11d0, 0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54,
                0x00, 0x00)
#endif

inline constexpr std::array<corvane::RowMethods<IBalancerParams>, 2> kBalancerRows = {
    CORVANE_ROW_METHODS(IBalancerParams, RMinusLGain),
    CORVANE_ROW_METHODS(IBalancerParams, RPlusLGain),
};
