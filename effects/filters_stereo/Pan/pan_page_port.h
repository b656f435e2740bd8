// The pan page's port to its filter: the page shows the Pan and Volume rows only, so the spare
// triple stays out of its row count, and SetPadAxes passes on the spare axis as last read from
// the filter, unchanged.
#pragma once

#include "framework/params_binding.h"
#include "pan_params.h"

class PanPagePort final : public corvane::ParamsPort {
  public:
    // Holds a reference on `params` for its lifetime.
    explicit PanPagePort(IPanParams* params) : triples_(params, kPanRows) {}

    int RowCount() const override { return 2; }
    HRESULT GetRow(int row, float* value, float* low, float* high) override {
        return triples_.GetRow(row, value, low, high);
    }
    HRESULT SetValue(int row, float value) override { return triples_.SetValue(row, value); }
    HRESULT SetLow(int row, float low) override { return triples_.SetLow(row, low); }
    HRESULT SetHigh(int row, float high) override { return triples_.SetHigh(row, high); }
    HRESULT GetPadAxes(int* axes) override;
    HRESULT SetPadAxes(const int* axes) override;
    HRESULT GetOutputLevelL(float* level) override { return triples_.GetOutputLevelL(level); }
    HRESULT SetOutputLevelL(float level) override { return triples_.SetOutputLevelL(level); }
    HRESULT GetOutputLevelR(float* level) override { return triples_.GetOutputLevelR(level); }
    HRESULT SetOutputLevelR(float level) override { return triples_.SetOutputLevelR(level); }
    HRESULT GetPadPosition(int* xy) override { return triples_.GetPadPosition(xy); }
    HRESULT SetPadPosition(int x, int y) override { return triples_.SetPadPosition(x, y); }
    HRESULT GetChanged(int* changed) override { return triples_.GetChanged(changed); }
    HRESULT SetChanged(int changed) override { return triples_.SetChanged(changed); }

  private:
    corvane::BoundParams<IPanParams, 3> triples_;
    int spareAxis_ = 0;
};

// The page's binding: queries the object for IPanParams; null with the reason in `result`.
corvane::ParamsPort* BindPanPage(IUnknown* object, HRESULT* result);
