// FakeParams: a stand-in filter for page tests, with 2 to 6 rows. A page reaches it through the
// port BindFakeParams gives (put it in the page description under test as its binding), which
// keeps every value in plain fields and records every setter call, and the test page's parts
// reach its meters, light, toggle and choice through ITestPartParams.
#pragma once

#include <unknwn.h>

#include <string>
#include <vector>

#include "framework/param_block.h"
#include "framework/params_port.h"

// {5EED0001-6E57-4A6F-8000-000000000010}
inline constexpr IID IID_ITestPartParams = {
    0x5eed0001, 0x6e57, 0x4a6f, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10}};

struct ITestPartParams : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetMeterLevel(float* level) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMeterCount(int* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetLight(int* state) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetToggle(int* flag) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetToggle(int flag) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetChoice(int* choice) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetChoice(int choice) = 0;
};

struct FakeTriple {
    float value;
    float low;
    float high;
};

class FakeParams final : public ITestPartParams {
  public:
    explicit FakeParams(int rowCount = 2) : rowCount(rowCount) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override { return --references; }

    STDMETHODIMP GetMeterLevel(float* level) override { return Copy(meterLevel, level); }
    STDMETHODIMP GetMeterCount(int* count) override { return Copy(meterCount, count); }
    STDMETHODIMP GetLight(int* state) override { return Copy(light, state); }
    STDMETHODIMP GetToggle(int* flag) override { return Copy(toggle, flag); }
    STDMETHODIMP SetToggle(int flag) override { return Set("SetToggle", &toggle, flag); }
    STDMETHODIMP GetChoice(int* choice) override { return Copy(this->choice, choice); }
    STDMETHODIMP SetChoice(int choice) override { return Set("SetChoice", &this->choice, choice); }

    // The recorded calls named `method`: "SetValue 0", "SetLow 1", "SetHigh 2",
    // "SetPadAxes", "SetOutputLevelL", "SetOutputLevelR", "SetPadPosition", "SetChanged",
    // "SetToggle", "SetChoice".
    int Count(const std::string& method) const;
    void Log(std::string method) { calls.push_back(std::move(method)); }
    template <class T>
    HRESULT Set(std::string method, T* field, T value) {
        Log(std::move(method));
        *field = value;
        return S_OK;
    }
    template <class T>
    static HRESULT Copy(T from, T* to) {
        *to = from;
        return S_OK;
    }

    int rowCount;
    FakeTriple rows[corvane::kMaxRows] = {{0.6f, 0.0f, 3.0f},    {1000.0f, 0.0f, 6000.0f},
                                          {50.0f, 0.0f, 100.0f}, {50.0f, 0.0f, 100.0f},
                                          {50.0f, 0.0f, 100.0f}, {50.0f, 0.0f, 100.0f}};
    corvane::PadAxis axes[corvane::kMaxRows] = {};
    float levelL = 0;
    float levelR = 0;
    int pad[2] = {200, 120};
    int changed = 0;
    float meterLevel = 0;
    int meterCount = 0;
    int light = 0;
    int toggle = 0;
    int choice = 1;
    std::vector<std::string> calls;
    ULONG references = 1;
};

// The page binding onto a FakeParams: null with E_NOINTERFACE for any other object.
corvane::ParamsPort* BindFakeParams(IUnknown* object, HRESULT* result);
