// Declarations shared by every effect's parameter interface. Each effect writes its interface
// in its own method order from these pieces, with a comment per piece giving unit and range.
// Every method holds the filter's lock for its whole body, checks no range and returns S_OK.
#pragma once

#include <unknwn.h>

// The getter of a row writes its value, then its low and high bounds.
#define CORVANE_DECLARE_ROW_GETTER(Name) \
    virtual HRESULT STDMETHODCALLTYPE Get##Name(float* value, float* low, float* high) = 0;

#define CORVANE_DECLARE_ROW_SETTERS(Name)                            \
    virtual HRESULT STDMETHODCALLTYPE Set##Name(float value) = 0;    \
    virtual HRESULT STDMETHODCALLTYPE Set##Name##Low(float low) = 0; \
    virtual HRESULT STDMETHODCALLTYPE Set##Name##High(float high) = 0;

#define CORVANE_DECLARE_ROW(Name) CORVANE_DECLARE_ROW_GETTER(Name) CORVANE_DECLARE_ROW_SETTERS(Name)

// Output levels in dB (page range -18..+18).
#define CORVANE_DECLARE_OUTPUT_LEVELS                                    \
    virtual HRESULT STDMETHODCALLTYPE GetOutputLevelL(float* level) = 0; \
    virtual HRESULT STDMETHODCALLTYPE SetOutputLevelL(float level) = 0;  \
    virtual HRESULT STDMETHODCALLTYPE GetOutputLevelR(float* level) = 0; \
    virtual HRESULT STDMETHODCALLTYPE SetOutputLevelR(float level) = 0;

// Pad marker centre in pad pixels: xy[0] = x, xy[1] = y.
#define CORVANE_DECLARE_PAD_POSITION                               \
    virtual HRESULT STDMETHODCALLTYPE GetPadPosition(int* xy) = 0; \
    virtual HRESULT STDMETHODCALLTYPE SetPadPosition(int x, int y) = 0;

// 1 after a preset or a saved stream was applied, until the page clears it.
#define CORVANE_DECLARE_CHANGED                                     \
    virtual HRESULT STDMETHODCALLTYPE GetChanged(int* changed) = 0; \
    virtual HRESULT STDMETHODCALLTYPE SetChanged(int changed) = 0;

// The template's tail: levels, pad position, changed flag.
#define CORVANE_DECLARE_TEMPLATE_TAIL \
    CORVANE_DECLARE_OUTPUT_LEVELS     \
    CORVANE_DECLARE_PAD_POSITION      \
    CORVANE_DECLARE_CHANGED
