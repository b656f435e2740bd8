// IAmbioraParams: the large reverb's parameter interface. Every method holds the filter's lock
// for its whole body, checks no range and returns S_OK; no getter marks the filter dirty.
// PreDelay in ms, Diffusion, Early/Late and MasterMix in percent, Brightness in Hz, ReverbTime
// in s, the levels in dB.
#pragma once

#include "corvane/params_interface.h"
#include "corvane/series_guid.h"

struct IAmbioraParams : public IUnknown {
    // Pad axis of each row: 0 none, 1 X, 2 Y. Setting them does not mark the filter dirty.
    virtual HRESULT STDMETHODCALLTYPE GetPadAxes(int* preDelay, int* diffusion, int* brightness,
                                                 int* reverbTime, int* earlyLate,
                                                 int* masterMix) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPadAxes(int preDelay, int diffusion, int brightness,
                                                 int reverbTime, int earlyLate, int masterMix) = 0;
    // Pre-delay after the reverberation in ms (page range 0..500; at most 47999 frames).
    CORVANE_DECLARE_ROW(PreDelay)
    // Density of the late diffuser in percent (page range 0..100).
    CORVANE_DECLARE_ROW(Diffusion)
    // Low-pass and line damping frequency in Hz (page range 500..20000).
    CORVANE_DECLARE_ROW(Brightness)
    // Time in s for the tail to fall 60 dB over 1.2 times this (page range 0.05..50).
    CORVANE_DECLARE_ROW(ReverbTime)
    // Share of the late reverberation against the early reflections in percent (0..100).
    CORVANE_DECLARE_ROW(EarlyLate)
    // Share of the wet signal in the output in percent (0..100).
    CORVANE_DECLARE_ROW(MasterMix)
    // Room size 1..10; every call fades the reverberation out and restarts it in that room.
    virtual HRESULT STDMETHODCALLTYPE GetRoomSize(int* size) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetRoomSize(int size) = 0;
    // Early-reflection spread 1..10, or 0 (Auto) to follow the room size; every call fades as
    // SetRoomSize does.
    virtual HRESULT STDMETHODCALLTYPE GetEarlyReflectionSpread(int* spread) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetEarlyReflectionSpread(int spread) = 0;
    CORVANE_DECLARE_TEMPLATE_TAIL
};

CORVANE_SERIES_INTERFACE_ID(IAmbioraParams, 0x85)
