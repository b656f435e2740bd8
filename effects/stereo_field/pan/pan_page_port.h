// The pan page's port to its filter: the page shows the Pan and Volume rows only, so the spare
// triple stays out of its row count, and SetPadAxes passes on the spare axis as last read from
// the filter, unchanged.
#pragma once

#include "framework/params_binding.h"
#include "pan_params.h"

class PanPagePort final : public corvane::BoundParams<IPanParams, 3> {
  public:
    // Holds a reference on `params` for its lifetime.
    explicit PanPagePort(IPanParams* params) : BoundParams(params, kPanRows) {}

    int RowCount() const override { return kPanPageRows; }
    HRESULT GetPadAxes(int* axes) override;
    HRESULT SetPadAxes(const int* axes) override;

  private:
    int spareAxis_ = 0;
};

// The page's binding: queries the object for IPanParams; null with the reason in `result`.
inline constexpr auto kBindPanPage =
    &corvane::QueryParamsPort<IPanParams, IID_IPanParams, PanPagePort>;
