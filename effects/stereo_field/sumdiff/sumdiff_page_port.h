// The mid/side matrix page's port to its filter: the template's parameter methods, plus the two
// swap flags that the page's ModeToggles read and set.
#pragma once

#include "framework/params_binding.h"
#include "sumdiff_params.h"

class SumDiffPagePort final : public corvane::BoundParams<ISumDiffParams, 3> {
  public:
    // Holds a reference on `params` for its lifetime.
    explicit SumDiffPagePort(ISumDiffParams* params) : BoundParams(params, kSumDiffRows) {}

    HRESULT GetInputSwap(int* swap) { return params()->GetInputSwap(swap); }
    HRESULT SetInputSwap(int swap) { return params()->SetInputSwap(swap); }
    HRESULT GetOutputSwap(int* swap) { return params()->GetOutputSwap(swap); }
    HRESULT SetOutputSwap(int swap) { return params()->SetOutputSwap(swap); }
};

// The page's binding: queries the object for ISumDiffParams; null with the reason in `result`.
inline constexpr auto kBindSumDiffPage =
    &corvane::QueryParamsPort<ISumDiffParams, IID_ISumDiffParams, SumDiffPagePort>;
