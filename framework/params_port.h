// What the framework needs of an effect's IEffectParams, whatever its method order: the page,
// the preset and stream loaders and the tests reach the parameters through this port, which
// calls the real interface methods (see params_binding.h).
#pragma once

#include <unknwn.h>
#include <windows.h>

namespace corvane {

class ParamsPort {
  public:
    virtual ~ParamsPort() = default;

    virtual int RowCount() const = 0;
    virtual HRESULT GetRow(int row, float* value, float* low, float* high) = 0;
    virtual HRESULT SetValue(int row, float value) = 0;
    virtual HRESULT SetLow(int row, float low) = 0;
    virtual HRESULT SetHigh(int row, float high) = 0;

    // `axes` holds RowCount() entries.
    virtual HRESULT GetPadAxes(int* axes) = 0;
    virtual HRESULT SetPadAxes(const int* axes) = 0;

    virtual HRESULT GetOutputLevelL(float* level) = 0;
    virtual HRESULT SetOutputLevelL(float level) = 0;
    virtual HRESULT GetOutputLevelR(float* level) = 0;
    virtual HRESULT SetOutputLevelR(float level) = 0;

    // `xy` holds two ints, x then y.
    virtual HRESULT GetPadPosition(int* xy) = 0;
    virtual HRESULT SetPadPosition(int x, int y) = 0;

    virtual HRESULT GetChanged(int* changed) = 0;
    virtual HRESULT SetChanged(int changed) = 0;

    // The bound interface, for the page parts' getters and setters written for the interface
    // that `interfaceTag` names (part_methods.h); null when the port is bound to another.
    virtual IUnknown* PartsTarget(const void* interfaceTag) = 0;
};

}  // namespace corvane
