// A stand-in for the broadener's filter: implements IBroadenerParams over plain fields and
// records every call, so the page tests can check what the page sent and when.
#pragma once

#include <string>
#include <vector>

#include "corvane/ibroadener_params.h"

// One row's numbers, in the order the three-argument getters hand them out.
struct RecordedTriple {
    float value;
    float low;
    float high;
};

// Only the setters reach the log, and they store what they are given without clamping or range
// checks, so a test reads back exactly what the page sent. The fields are public so that a test
// can also plant values for the page to read.
class RecordingParams final : public IBroadenerParams {
  public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        // Success takes a reference for the caller, as COM requires; another IID clears the
        // caller's pointer.
        if (iid == IID_IUnknown || iid == IID_IBroadenerParams) {
            *object = static_cast<IBroadenerParams*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    // Reaching zero deletes nothing, so the object belongs to whoever declared it and must outlive
    // its users. The count starts at 1, and balanced use brings it back to 1.
    STDMETHODIMP_(ULONG) Release() override { return --references; }

    STDMETHODIMP GetPadAxes(int* a, int* b) override {
        *a = axes[0];
        *b = axes[1];
        return S_OK;
    }
    STDMETHODIMP SetPadAxes(int a, int b) override {
        Log("SetPadAxes");
        axes[0] = a;
        axes[1] = b;
        return S_OK;
    }
    STDMETHODIMP GetSLevel(float* v, float* l, float* h) override { return Get(0, v, l, h); }
    STDMETHODIMP SetSLevel(float v) override { return Set("SetSLevel", &rows[0].value, v); }
    STDMETHODIMP SetSLevelLow(float v) override { return Set("SetSLevelLow", &rows[0].low, v); }
    STDMETHODIMP SetSLevelHigh(float v) override { return Set("SetSLevelHigh", &rows[0].high, v); }
    STDMETHODIMP GetLowCut(float* v, float* l, float* h) override { return Get(1, v, l, h); }
    STDMETHODIMP SetLowCut(float v) override { return Set("SetLowCut", &rows[1].value, v); }
    STDMETHODIMP SetLowCutLow(float v) override { return Set("SetLowCutLow", &rows[1].low, v); }
    STDMETHODIMP SetLowCutHigh(float v) override { return Set("SetLowCutHigh", &rows[1].high, v); }
    STDMETHODIMP GetOutputLevelL(float* v) override { return Copy(levelL, v); }
    STDMETHODIMP SetOutputLevelL(float v) override { return Set("SetOutputLevelL", &levelL, v); }
    STDMETHODIMP GetOutputLevelR(float* v) override { return Copy(levelR, v); }
    STDMETHODIMP SetOutputLevelR(float v) override { return Set("SetOutputLevelR", &levelR, v); }
    STDMETHODIMP GetPadPosition(int* xy) override {
        xy[0] = pad[0];
        xy[1] = pad[1];
        return S_OK;
    }
    STDMETHODIMP SetPadPosition(int x, int y) override {
        Log("SetPadPosition");
        pad[0] = x;
        pad[1] = y;
        return S_OK;
    }
    STDMETHODIMP GetChanged(int* c) override { return Copy(changed, c); }
    STDMETHODIMP SetChanged(int c) override { return Set("SetChanged", &changed, c); }

    // Matches whole names: after SetSLevel, SetSLevelLow, SetSLevel, the count for "SetSLevel" is
    // 2. A misspelled name gives 0 rather than an error.
    int Count(const std::string& method) const {
        int n = 0;
        for (const std::string& call : calls) n += call == method;
        return n;
    }

    // Row 0 backs the SLevel methods and row 1 the LowCut methods.
    RecordedTriple rows[2] = {{0.6f, 0.0f, 3.0f}, {1000.0f, 0.0f, 6000.0f}};
    int axes[2] = {0, 0};
    float levelL = 0;
    float levelR = 0;
    int pad[2] = {200, 120};
    int changed = 0;
    // Setter names in call order, so a test can check the sequence as well as the number of calls.
    std::vector<std::string> calls;
    ULONG references = 1;

  private:
    void Log(const char* method) { calls.push_back(method); }
    HRESULT Get(int row, float* v, float* l, float* h) {
        *v = rows[row].value;
        *l = rows[row].low;
        *h = rows[row].high;
        return S_OK;
    }
    template <class T>
    static HRESULT Copy(T from, T* to) {
        *to = from;
        return S_OK;
    }
    // T is deduced from both the field and the value, so the two must have exactly the same type.
    template <class T>
    HRESULT Set(const char* method, T* field, T value) {
        Log(method);
        *field = value;
        return S_OK;
    }
};
