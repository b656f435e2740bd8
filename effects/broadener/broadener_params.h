// IBroadenerParams: the stereo broadener's parameter interface. Every method holds the filter's
// lock for its whole body, checks no range and returns S_OK. Levels are in dB, LowCut in Hz,
// SLevel is a factor on the side signal.
#pragma once

#include <array>

#include "framework/params_binding.h"

// {C0B5EE82-8299-11D0-BCBB-444553540000}
inline constexpr IID IID_IBroadenerParams = {
    0xc0b5ee82, 0x8299, 0x11d0, {0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

struct IBroadenerParams : public IUnknown {
    // Pad axis of each row: 0 none, 1 X, 2 Y. Setting them does not mark the filter dirty.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* sLevel, int* lowCut) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int sLevel, int lowCut) = 0;
    // Side level factor (page range 0..3): value, then its low and high bounds.
    virtual HRESULT STDMETHODCALLTYPE GetSLevel(float* value, float* low, float* high) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetSLevel(float value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetSLevelLow(float low) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetSLevelHigh(float high) = 0;
    // Cut-off of the side high-pass in Hz (page range 0..6000).
    virtual HRESULT STDMETHODCALLTYPE GetLowCut(float* value, float* low, float* high) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetLowCut(float value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetLowCutLow(float low) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetLowCutHigh(float high) = 0;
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
__CRT_UUID_DECL(IBroadenerParams, 0xc0b5ee82, 0x8299, 0x11d0, 0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54,
                0x00, 0x00)
#endif

inline constexpr std::array<corvane::RowMethods<IBroadenerParams>, 2> kBroadenerRows = {
    CORVANE_ROW_METHODS(IBroadenerParams, SLevel),
    CORVANE_ROW_METHODS(IBroadenerParams, LowCut),
};
