// Declares the four methods of one parameter row inside a plug-in's filter class, each a
// locked access to the row's triple through the framework.
#pragma once

#define CORVANE_IMPLEMENT_ROW(Name, row)                                              \
    STDMETHODIMP Get##Name(float* value, float* low, float* high) override {          \
        return GetRowImpl(row, value, low, high);                                     \
    }                                                                                 \
    STDMETHODIMP Set##Name(float value) override { return SetValueImpl(row, value); } \
    STDMETHODIMP Set##Name##Low(float low) override { return SetLowImpl(row, low); }  \
    STDMETHODIMP Set##Name##High(float high) override { return SetHighImpl(row, high); }

// The same, for a row whose getter also marks the filter dirty.
#define CORVANE_IMPLEMENT_ROW_READ_MARKING_DIRTY(Name, row)                           \
    STDMETHODIMP Get##Name(float* value, float* low, float* high) override {          \
        return GetRowImpl(row, value, low, high, /*markDirty=*/true);                 \
    }                                                                                 \
    STDMETHODIMP Set##Name(float value) override { return SetValueImpl(row, value); } \
    STDMETHODIMP Set##Name##Low(float low) override { return SetLowImpl(row, low); }  \
    STDMETHODIMP Set##Name##High(float high) override { return SetHighImpl(row, high); }
