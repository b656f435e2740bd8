/*
 * Gives every page that holds no filter one shared port whose parameter calls all fail with
 * E_UNEXPECTED. The getters leave their out pointers unwritten, so a caller that ignores the
 * result keeps the values it had.
 */
#include "framework/page/detached_params.h"

namespace corvane {
namespace {

class DetachedParamsPort final : public ParamsPort {
  public:
    // Zero rows, matching row calls that fail for any index.
    int RowCount() const override { return 0; }
    HRESULT GetRow(int, float*, float*, float*) override { return E_UNEXPECTED; }
    HRESULT SetValue(int, float) override { return E_UNEXPECTED; }
    HRESULT SetLow(int, float) override { return E_UNEXPECTED; }
    HRESULT SetHigh(int, float) override { return E_UNEXPECTED; }
    HRESULT GetPadAxes(int*) override { return E_UNEXPECTED; }
    HRESULT SetPadAxes(const int*) override { return E_UNEXPECTED; }
    HRESULT GetOutputLevelL(float*) override { return E_UNEXPECTED; }
    HRESULT SetOutputLevelL(float) override { return E_UNEXPECTED; }
    HRESULT GetOutputLevelR(float*) override { return E_UNEXPECTED; }
    HRESULT SetOutputLevelR(float) override { return E_UNEXPECTED; }
    HRESULT GetPadPosition(int*) override { return E_UNEXPECTED; }
    HRESULT SetPadPosition(int, int) override { return E_UNEXPECTED; }
    HRESULT GetChanged(int*) override { return E_UNEXPECTED; }
    HRESULT SetChanged(int) override { return E_UNEXPECTED; }
    IUnknown* PartsTarget(const void*) override { return nullptr; }
};

}  // namespace

ParamsPort& DetachedParams() {
    // Built on the first call and shared afterwards; the object holds no state, so pages cannot
    // affect each other through it.
    static DetachedParamsPort detached;
    return detached;
}

}  // namespace corvane
