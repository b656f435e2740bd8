// IPanParams: the pan's parameter interface. Every method holds the filter's lock for its whole
// body, checks no range and returns S_OK. Pan runs from -100 (left) to 100 (right), Volume and
// the levels are in dB. Its IID is the mid/side matrix's; the two filters still refuse each
// other's saved streams, whose blocks differ in size.
#pragma once

#include <array>

#include "framework/params_binding.h"

// {C0B5EE70-8299-11D0-BCBB-444553540000}
inline constexpr IID IID_IPanParams = {
    0xc0b5ee70, 0x8299, 0x11d0, {0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

struct IPanParams : public IUnknown {
    // Pad axis of each triple (0 none, 1 X, 2 Y). Setting them does not mark the filter dirty.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* pan, int* volume, int* spare) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int pan, int volume, int spare) = 0;
    // Pan position (page range -100..100): value, then its low and high bounds.
    virtual HRESULT STDMETHODCALLTYPE GetPan(float* value, float* low, float* high) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPan(float value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPanLow(float low) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPanHigh(float high) = 0;
    // Volume in dB (page range -36..0).
    virtual HRESULT STDMETHODCALLTYPE GetVolume(float* value, float* low, float* high) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetVolume(float value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetVolumeLow(float low) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetVolumeHigh(float high) = 0;
    // A saved triple without a page row and without effect on the sound; the getter also marks
    // the filter dirty.
    virtual HRESULT STDMETHODCALLTYPE GetSpare(float* value, float* low, float* high) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetSpare(float value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetSpareLow(float low) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetSpareHigh(float high) = 0;
    // Output levels in dB (page range -18..+18, in 1/3-dB steps).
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
__CRT_UUID_DECL(IPanParams, 0xc0b5ee70, 0x8299, 0x11d0, 0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54, 0x00,
                0x00)
#endif

inline constexpr std::array<corvane::RowMethods<IPanParams>, 3> kPanRows = {
    CORVANE_ROW_METHODS(IPanParams, Pan),
    CORVANE_ROW_METHODS(IPanParams, Volume),
    CORVANE_ROW_METHODS(IPanParams, Spare),
};
