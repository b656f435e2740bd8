/*
 * Lets a page run against a FakeParams object where it would otherwise have a filter.
 * BindFakeParams asks the object for the test interface and wraps it in a port, whose calls read
 * and write the fake's public fields directly. Setters also add their name to the fake's call
 * list, which Count searches afterwards. Port and test share those fields, so a change made on one
 * side is seen at once on the other.
 */
#include "page/fake_params.h"

#include <new>

#include "framework/part_methods.h"

namespace {

// Row numbers are not checked here: callers must keep them from 0 to RowCount() - 1.
class FakePort final : public corvane::ParamsPort {
  public:
    // The reference is given back in the destructor. FakeParams only counts references and does
    // not delete itself at zero, so its creator must keep it alive longer than the port.
    explicit FakePort(FakeParams& fake) : fake_(fake) { fake_.AddRef(); }
    ~FakePort() override { fake_.Release(); }

    int RowCount() const override { return fake_.rowCount; }
    HRESULT GetRow(int row, float* value, float* low, float* high) override {
        *value = fake_.rows[row].value;
        *low = fake_.rows[row].low;
        *high = fake_.rows[row].high;
        return S_OK;
    }
    HRESULT SetValue(int row, float value) override {
        // The row is part of the logged name, so a change to row 1 is recorded as "SetValue 1".
        return fake_.Set(Named("SetValue", row), &fake_.rows[row].value, value);
    }
    HRESULT SetLow(int row, float low) override {
        return fake_.Set(Named("SetLow", row), &fake_.rows[row].low, low);
    }
    HRESULT SetHigh(int row, float high) override {
        return fake_.Set(Named("SetHigh", row), &fake_.rows[row].high, high);
    }
    // The caller's array needs room for RowCount() entries.
    HRESULT GetPadAxes(int* axes) override {
        for (int row = 0; row < fake_.rowCount; ++row) axes[row] = fake_.axes[row];
        return S_OK;
    }
    HRESULT SetPadAxes(const int* axes) override {
        fake_.Log("SetPadAxes");
        for (int row = 0; row < fake_.rowCount; ++row) fake_.axes[row] = axes[row];
        return S_OK;
    }
    HRESULT GetOutputLevelL(float* level) override { return fake_.Copy(fake_.levelL, level); }
    HRESULT SetOutputLevelL(float level) override {
        return fake_.Set("SetOutputLevelL", &fake_.levelL, level);
    }
    HRESULT GetOutputLevelR(float* level) override { return fake_.Copy(fake_.levelR, level); }
    HRESULT SetOutputLevelR(float level) override {
        return fake_.Set("SetOutputLevelR", &fake_.levelR, level);
    }
    HRESULT GetPadPosition(int* xy) override {
        xy[0] = fake_.pad[0];
        xy[1] = fake_.pad[1];
        return S_OK;
    }
    HRESULT SetPadPosition(int x, int y) override {
        fake_.Log("SetPadPosition");
        fake_.pad[0] = x;
        fake_.pad[1] = y;
        return S_OK;
    }
    HRESULT GetChanged(int* changed) override { return fake_.Copy(fake_.changed, changed); }
    HRESULT SetChanged(int changed) override {
        return fake_.Set("SetChanged", &fake_.changed, changed);
    }
    IUnknown* PartsTarget(const void* interfaceTag) override {
        // Tags are compared by address, one variable per interface type. The pointer returned
        // carries no added reference.
        if (interfaceTag != &corvane::kInterfaceTag<ITestPartParams>) return nullptr;
        return static_cast<ITestPartParams*>(&fake_);
    }

  private:
    static std::string Named(const char* method, int row) {
        return std::string(method) + " " + std::to_string(row);
    }

    FakeParams& fake_;
};

}  // namespace

STDMETHODIMP FakeParams::QueryInterface(REFIID iid, void** object) {
    if (iid == IID_IUnknown || iid == IID_ITestPartParams) {
        *object = static_cast<ITestPartParams*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

// Names must match in full: "SetValue 0" does not count calls for row 1, and "SetValue" alone
// finds none.
int FakeParams::Count(const std::string& method) const {
    int n = 0;
    for (const std::string& call : calls) n += call == method;
    return n;
}

corvane::ParamsPort* BindFakeParams(IUnknown* object, HRESULT* result) {
    ITestPartParams* params = nullptr;
    *result = object->QueryInterface(IID_ITestPartParams, reinterpret_cast<void**>(&params));
    if (FAILED(*result)) return nullptr;
    // Only FakeParams answers the test interface.
    auto* port = new (std::nothrow) FakePort(*static_cast<FakeParams*>(params));
    // The port holds its own reference by now, so the one from QueryInterface is dropped, also
    // when the allocation failed. A new fake goes from 1 to 3 and back to 2 here, then to 1 when
    // the port is deleted.
    params->Release();
    if (!port) *result = E_OUTOFMEMORY;
    return port;
}
