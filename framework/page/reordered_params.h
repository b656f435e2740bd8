// A page's port onto an effect's interface when the page shows the interface's rows in an order
// of its own, or not all of them: page row r is the interface's row kPageRows[r]. The pad axes
// cross the interface in its own order; the axis of a row the page does not show goes back as it
// was last read.
#pragma once

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>

#include "framework/params_binding.h"

namespace corvane {

template <class I, const auto& kRows, const auto& kPageRows>
class ReorderedParams final
    : public BoundParams<I, std::tuple_size_v<std::remove_cvref_t<decltype(kRows)>>> {
    static constexpr std::size_t kRowCount =
        std::tuple_size_v<std::remove_cvref_t<decltype(kRows)>>;
    using Base = BoundParams<I, kRowCount>;

  public:
    explicit ReorderedParams(I* params) : Base(params, kRows) {}

    int RowCount() const override { return static_cast<int>(kPageRows.size()); }
    HRESULT GetRow(int row, float* value, float* low, float* high) override {
        return Base::GetRow(kPageRows[row], value, low, high);
    }
    HRESULT SetValue(int row, float value) override {
        return Base::SetValue(kPageRows[row], value);
    }
    HRESULT SetLow(int row, float low) override { return Base::SetLow(kPageRows[row], low); }
    HRESULT SetHigh(int row, float high) override { return Base::SetHigh(kPageRows[row], high); }

    HRESULT GetPadAxes(int* axes) override {
        const HRESULT hr = Base::GetPadAxes(lastRead_.data());
        for (std::size_t r = 0; r < kPageRows.size(); ++r) axes[r] = lastRead_[kPageRows[r]];
        return hr;
    }
    HRESULT SetPadAxes(const int* axes) override {
        std::array<int, kRowCount> all = lastRead_;
        for (std::size_t r = 0; r < kPageRows.size(); ++r) all[kPageRows[r]] = axes[r];
        return Base::SetPadAxes(all.data());
    }

  private:
    std::array<int, kRowCount> lastRead_{};
};

// The page's binding through such a port.
template <class I, const IID& Iid, const auto& kRows, const auto& kPageRows>
ParamsPort* QueryReorderedParams(IUnknown* object, HRESULT* result) {
    return QueryParamsPort<I, Iid, ReorderedParams<I, kRows, kPageRows>>(object, result);
}

}  // namespace corvane
