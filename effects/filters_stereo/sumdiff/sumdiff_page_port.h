// The mid/side matrix page's port to its filter: the template's parameter methods, plus the two
// swap flags that the page's ModeToggles read and set.
#pragma once

#include "framework/params_binding.h"
#include "sumdiff_params.h"

class SumDiffPagePort final : public corvane::ParamsPort {
  public:
    // Holds a reference on `params` for its lifetime.
    explicit SumDiffPagePort(ISumDiffParams* params)
        : params_(params), rows_(params, kSumDiffRows) {}

    int RowCount() const override { return rows_.RowCount(); }
    HRESULT GetRow(int row, float* value, float* low, float* high) override {
        return rows_.GetRow(row, value, low, high);
    }
    HRESULT SetValue(int row, float value) override { return rows_.SetValue(row, value); }
    HRESULT SetLow(int row, float low) override { return rows_.SetLow(row, low); }
    HRESULT SetHigh(int row, float high) override { return rows_.SetHigh(row, high); }
    HRESULT GetPadAxes(int* axes) override { return rows_.GetPadAxes(axes); }
    HRESULT SetPadAxes(const int* axes) override { return rows_.SetPadAxes(axes); }
    HRESULT GetOutputLevelL(float* level) override { return rows_.GetOutputLevelL(level); }
    HRESULT SetOutputLevelL(float level) override { return rows_.SetOutputLevelL(level); }
    HRESULT GetOutputLevelR(float* level) override { return rows_.GetOutputLevelR(level); }
    HRESULT SetOutputLevelR(float level) override { return rows_.SetOutputLevelR(level); }
    HRESULT GetPadPosition(int* xy) override { return rows_.GetPadPosition(xy); }
    HRESULT SetPadPosition(int x, int y) override { return rows_.SetPadPosition(x, y); }
    HRESULT GetChanged(int* changed) override { return rows_.GetChanged(changed); }
    HRESULT SetChanged(int changed) override { return rows_.SetChanged(changed); }

    HRESULT GetInputSwap(int* swap) { return params_->GetInputSwap(swap); }
    HRESULT SetInputSwap(int swap) { return params_->SetInputSwap(swap); }
    HRESULT GetOutputSwap(int* swap) { return params_->GetOutputSwap(swap); }
    HRESULT SetOutputSwap(int swap) { return params_->SetOutputSwap(swap); }

  private:
    ISumDiffParams* params_;
    corvane::BoundParams<ISumDiffParams, 3> rows_;
};

// The page's binding: queries the object for ISumDiffParams; null with the reason in `result`.
corvane::ParamsPort* BindSumDiffPage(IUnknown* object, HRESULT* result);
