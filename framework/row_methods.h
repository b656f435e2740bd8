// Declares the four methods of one parameter row inside a plug-in's filter class, each a
// locked access to the row's triple through the framework.
#pragma once

// The three setters alone, for a row whose getter does more (marks the filter dirty).
#define CORVANE_IMPLEMENT_ROW_SETTERS(Name, row)                                      \
    STDMETHODIMP Set##Name(float value) override { return SetValueImpl(row, value); } \
    STDMETHODIMP Set##Name##Low(float low) override { return SetLowImpl(row, low); }  \
    STDMETHODIMP Set##Name##High(float high) override { return SetHighImpl(row, high); }

#define CORVANE_IMPLEMENT_ROW(Name, row)                                     \
    STDMETHODIMP Get##Name(float* value, float* low, float* high) override { \
        return GetRowImpl(row, value, low, high);                            \
    }                                                                        \
    CORVANE_IMPLEMENT_ROW_SETTERS(Name, row)
