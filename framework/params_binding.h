// Binds an effect's own IEffectParams interface to ParamsPort. The effect lists, per row, the
// member pointers of its four row methods; the common methods are found by name. Every call
// goes through the interface's method table, exactly as a host's call would.
#pragma once

#include <array>
#include <new>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

#include "framework/part_methods.h"

namespace corvane {

template <class I>
struct RowMethods {
    HRESULT (STDMETHODCALLTYPE I::*get)(float* value, float* low, float* high);
    HRESULT (STDMETHODCALLTYPE I::*setValue)(float value);
    HRESULT (STDMETHODCALLTYPE I::*setLow)(float low);
    HRESULT (STDMETHODCALLTYPE I::*setHigh)(float high);
};

#define CORVANE_ROW_METHODS(Interface, Name)                                      \
    ::corvane::RowMethods<Interface> {                                            \
        &Interface::Get##Name, &Interface::Set##Name, &Interface::Set##Name##Low, \
            &Interface::Set##Name##High                                           \
    }

// The row methods of every row of an effect's row table (param_rows.h), in its order.
#define CORVANE_ROW_BINDING(Interface, TABLE) \
    std::array { TABLE(CORVANE_ROW_BINDING_ENTRY, Interface) }
#define CORVANE_ROW_BINDING_ENTRY(Interface, Name, ...) CORVANE_ROW_METHODS(Interface, Name),

namespace detail {

// GetPadAxes and SetPadAxes take one argument per row; these spread an array over them.
// The methods may be declared by a base the interface shares with other effects.
template <class I, class Declaring, class... Pointers>
HRESULT GetAxesArray(I* params, HRESULT (STDMETHODCALLTYPE Declaring::*method)(Pointers...),
                     int* axes) {
    return [&]<std::size_t... k>(std::index_sequence<k...>) {
        return (params->*method)((axes + k)...);
    }
    (std::index_sequence_for<Pointers...>{});
}

template <class I, class Declaring, class... Ints>
HRESULT SetAxesArray(I* params, HRESULT (STDMETHODCALLTYPE Declaring::*method)(Ints...),
                     const int* axes) {
    return [&]<std::size_t... k>(std::index_sequence<k...>) {
        return (params->*method)(axes[k]...);
    }
    (std::index_sequence_for<Ints...>{});
}

}  // namespace detail

// The pad-axis arguments in row order: GetPadAxes and SetPadAxes take one per row, row by row.
inline constexpr std::array<int, 0> kPadAxesInRowOrder{};

// A plug-in's kPadAxisArgumentRows, or empty where its pad-axis arguments follow the rows.
template <class Traits>
constexpr std::span<const int> PadAxisArgumentRowsOf() {
    if constexpr (requires { Traits::kPadAxisArgumentRows; }) {
        return Traits::kPadAxisArgumentRows;
    } else {
        return {};
    }
}

template <class I, std::size_t Rows>
class BoundParams : public ParamsPort {
  public:
    using Table = std::array<RowMethods<I>, Rows>;

    // Holds a reference on `params` for its lifetime. `axisArgumentRows` names the row of each
    // GetPadAxes and SetPadAxes argument where they do not follow the rows (empty: they do).
    BoundParams(I* params, const Table& rows, std::span<const int> axisArgumentRows = {})
        : params_(params), rows_(rows), axisArgumentRows_(axisArgumentRows) {
        params_->AddRef();
    }
    ~BoundParams() override { params_->Release(); }
    BoundParams(const BoundParams&) = delete;
    BoundParams& operator=(const BoundParams&) = delete;

    int RowCount() const override { return static_cast<int>(Rows); }
    HRESULT GetRow(int row, float* value, float* low, float* high) override {
        return (params_->*rows_[row].get)(value, low, high);
    }
    HRESULT SetValue(int row, float value) override {
        return (params_->*rows_[row].setValue)(value);
    }
    HRESULT SetLow(int row, float low) override { return (params_->*rows_[row].setLow)(low); }
    HRESULT SetHigh(int row, float high) override { return (params_->*rows_[row].setHigh)(high); }

    HRESULT GetPadAxes(int* axes) override {
        if (axisArgumentRows_.empty()) return detail::GetAxesArray(params_, &I::GetPadAxes, axes);
        int arguments[Rows] = {};
        const HRESULT hr = detail::GetAxesArray(params_, &I::GetPadAxes, arguments);
        for (std::size_t k = 0; k < Rows; ++k) axes[axisArgumentRows_[k]] = arguments[k];
        return hr;
    }
    HRESULT SetPadAxes(const int* axes) override {
        if (axisArgumentRows_.empty()) return detail::SetAxesArray(params_, &I::SetPadAxes, axes);
        int arguments[Rows] = {};
        for (std::size_t k = 0; k < Rows; ++k) arguments[k] = axes[axisArgumentRows_[k]];
        return detail::SetAxesArray(params_, &I::SetPadAxes, arguments);
    }

    HRESULT GetOutputLevelL(float* level) override { return params_->GetOutputLevelL(level); }
    HRESULT SetOutputLevelL(float level) override { return params_->SetOutputLevelL(level); }
    HRESULT GetOutputLevelR(float* level) override { return params_->GetOutputLevelR(level); }
    HRESULT SetOutputLevelR(float level) override { return params_->SetOutputLevelR(level); }

    HRESULT GetPadPosition(int* xy) override { return params_->GetPadPosition(xy); }
    HRESULT SetPadPosition(int x, int y) override { return params_->SetPadPosition(x, y); }

    HRESULT GetChanged(int* changed) override { return params_->GetChanged(changed); }
    HRESULT SetChanged(int changed) override { return params_->SetChanged(changed); }

    IUnknown* PartsTarget(const void* interfaceTag) override {
        return interfaceTag == &kInterfaceTag<I> ? params_ : nullptr;
    }

  private:
    I* params_;
    const Table& rows_;
    std::span<const int> axisArgumentRows_;
};

// Queries `object` for the effect's interface and wraps it in a new Port (constructed from the
// interface pointer, on which it holds its own reference); null with E_NOINTERFACE or
// E_OUTOFMEMORY in `result` when that fails. The caller deletes the port.
template <class I, const IID& Iid, class Port>
ParamsPort* QueryParamsPort(IUnknown* object, HRESULT* result) {
    I* params = nullptr;
    *result = object->QueryInterface(Iid, reinterpret_cast<void**>(&params));
    if (FAILED(*result)) return nullptr;
    auto* port = new (std::nothrow) Port(params);
    params->Release();
    if (!port) *result = E_OUTOFMEMORY;
    return port;
}

// BoundParams over a fixed row table (and pad-axis argument rows), constructible from the
// interface pointer alone.
template <class I, const auto& Rows, const auto& AxisArgumentRows = kPadAxesInRowOrder>
class RowBoundParams final
    : public BoundParams<I, std::tuple_size_v<std::remove_cvref_t<decltype(Rows)>>> {
  public:
    explicit RowBoundParams(I* params)
        : BoundParams<I, std::tuple_size_v<std::remove_cvref_t<decltype(Rows)>>>(
              params, Rows, AxisArgumentRows) {}
};

template <class I, const IID& Iid, const auto& Rows,
          const auto& AxisArgumentRows = kPadAxesInRowOrder>
ParamsPort* QueryBoundParams(IUnknown* object, HRESULT* result) {
    return QueryParamsPort<I, Iid, RowBoundParams<I, Rows, AxisArgumentRows>>(object, result);
}

// BoundParams over a plug-in's traits: its interface, rows and pad-axis argument rows.
template <class Traits>
class TraitsBoundParams final
    : public BoundParams<typename Traits::Params, Traits::kRows.size()> {
  public:
    explicit TraitsBoundParams(typename Traits::Params* params)
        : BoundParams<typename Traits::Params, Traits::kRows.size()>(
              params, Traits::kRows, PadAxisArgumentRowsOf<Traits>()) {}
};

template <class Traits>
ParamsPort* QueryTraitsParams(IUnknown* object, HRESULT* result) {
    return QueryParamsPort<typename Traits::Params, Traits::kParamsIid, TraitsBoundParams<Traits>>(
        object, result);
}

}  // namespace corvane
