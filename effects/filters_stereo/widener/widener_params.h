// IWidenerParams: the quasi-stereo widener's parameter interface. Every method holds the
// filter's lock for its whole body, checks no range and returns S_OK. Depth is in percent,
// Delay in ms, LowCut in Hz, the levels in dB.
#pragma once

#include <array>

#include "framework/params_binding.h"

// {C0B5EE73-8299-11D0-BCBB-444553540000}
inline constexpr IID IID_IWidenerParams = {
    0xc0b5ee73, 0x8299, 0x11d0, {0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

struct IWidenerParams : public IUnknown {
    // Pad axis of each row (0 none, 1 X, 2 Y), in row order.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* depth, int* delay, int* lowCut) = 0;
    // Share of the delayed, filtered mid signal in percent (page range 0..100): value, then its
    // low and high bounds.
    virtual HRESULT STDMETHODCALLTYPE GetDepth(float* value, float* low, float* high) = 0;
    // Setting the pad axes does not mark the filter dirty.
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int depth, int delay, int lowCut) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetDepth(float value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetDepthLow(float low) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetDepthHigh(float high) = 0;
    // Delay of the mid signal in ms (page range 1..100); longer delays wrap round the ring.
    virtual HRESULT STDMETHODCALLTYPE GetDelay(float* value, float* low, float* high) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetDelay(float value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetDelayLow(float low) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetDelayHigh(float high) = 0;
    // Cut-off of the high-pass on the delayed signal in Hz (page range 13..10000).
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
__CRT_UUID_DECL(IWidenerParams, 0xc0b5ee73, 0x8299, 0x11d0, 0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54,
                0x00, 0x00)
#endif

inline constexpr std::array<corvane::RowMethods<IWidenerParams>, 3> kWidenerRows = {
    CORVANE_ROW_METHODS(IWidenerParams, Depth),
    CORVANE_ROW_METHODS(IWidenerParams, Delay),
    CORVANE_ROW_METHODS(IWidenerParams, LowCut),
};
