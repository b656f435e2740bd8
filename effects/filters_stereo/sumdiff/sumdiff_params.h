// ISumDiffParams: the mid/side matrix's parameter interface. Every method holds the filter's
// lock for its whole body, checks no range and returns S_OK. CenterPos is in degrees (-90 left
// .. +90 right), SideVolume and the levels in dB, Smoothing in frames between glide updates.
#pragma once

#include <array>

#include "framework/params_binding.h"

// {C0B5EE70-8299-11D0-BCBB-444553540000}, which the pan's interface shares.
inline constexpr IID IID_ISumDiffParams = {
    0xc0b5ee70, 0x8299, 0x11d0, {0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

struct ISumDiffParams : public IUnknown {
    // Pad axis of each row (0 none, 1 X, 2 Y), in row order.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* centerPos, int* sideVolume,
                                                 int* smoothing) = 0;
    // Centre angle in degrees (page range -90..90): value, then its low and high bounds.
    virtual HRESULT STDMETHODCALLTYPE GetCenterPos(float* value, float* low, float* high) = 0;
    // Setting the pad axes does not mark the filter dirty.
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int centerPos, int sideVolume, int smoothing) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetCenterPos(float value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetCenterPosLow(float low) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetCenterPosHigh(float high) = 0;
    // Side signal gain in dB (page range -96..6).
    virtual HRESULT STDMETHODCALLTYPE GetSideVolume(float* value, float* low, float* high) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetSideVolume(float value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetSideVolumeLow(float low) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetSideVolumeHigh(float high) = 0;
    // Frames between glide updates (page range 0..100); a new value waits for the running
    // countdown.
    virtual HRESULT STDMETHODCALLTYPE GetSmoothing(float* value, float* low, float* high) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetSmoothing(float value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetSmoothingLow(float low) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetSmoothingHigh(float high) = 0;
    // Output levels in dB (page range -18..+18).
    virtual HRESULT STDMETHODCALLTYPE GetOutputLevelL(float* level) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetOutputLevelL(float level) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetOutputLevelR(float* level) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetOutputLevelR(float level) = 0;
    // Pad marker centre in pad pixels: xy[0] = x, xy[1] = y.
    virtual HRESULT STDMETHODCALLTYPE GetPadPosition(int* xy) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadPosition(int x, int y) = 0;
    // 1: the input roles are exchanged (M from the right channel); any other value: not. The
    // getter also marks the filter dirty.
    virtual HRESULT STDMETHODCALLTYPE GetInputSwap(int* swap) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetInputSwap(int swap) = 0;
    // 1: the output roles are exchanged; any other value: not. The getter also marks dirty.
    virtual HRESULT STDMETHODCALLTYPE GetOutputSwap(int* swap) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetOutputSwap(int swap) = 0;
    // 1 after a preset or a saved stream was applied, until the page clears it.
    virtual HRESULT STDMETHODCALLTYPE GetChanged(int* changed) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetChanged(int changed) = 0;
};

#ifdef __CRT_UUID_DECL
__CRT_UUID_DECL(ISumDiffParams, 0xc0b5ee70, 0x8299, 0x11d0, 0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54,
                0x00, 0x00)
#endif

inline constexpr std::array<corvane::RowMethods<ISumDiffParams>, 3> kSumDiffRows = {
    CORVANE_ROW_METHODS(ISumDiffParams, CenterPos),
    CORVANE_ROW_METHODS(ISumDiffParams, SideVolume),
    CORVANE_ROW_METHODS(ISumDiffParams, Smoothing),
};
