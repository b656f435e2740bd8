// Creates the registered effect filters through COM, as a host does, and reads an effect's whole
// parameter block back through its own interface.
#pragma once

#include <gtest/gtest.h>
#include <strmif.h>
#include <windows.h>
#include <wrl/client.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "corvane/ieffect_presets.h"
#include "framework/param_block.h"
#include "framework/params_binding.h"

using Microsoft::WRL::ComPtr;

class ComTest : public ::testing::Test {
  public:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))); }
    void TearDown() override { CoUninitialize(); }
};

inline ComPtr<IBaseFilter> CreateFilter(const CLSID& clsid) {
    ComPtr<IBaseFilter> filter;
    EXPECT_EQ(S_OK,
              CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter, &filter));
    return filter;
}

// The filter's first pin of the given direction.
inline ComPtr<IPin> PinOf(IBaseFilter* filter, PIN_DIRECTION wanted) {
    ComPtr<IEnumPins> pins;
    filter->EnumPins(&pins);
    for (ComPtr<IPin> pin; pins->Next(1, &pin, nullptr) == S_OK; pin.Reset()) {
        PIN_DIRECTION direction;
        pin->QueryDirection(&direction);
        if (direction == wanted) return pin;
    }
    return nullptr;
}

// The block as the effect's getters report it: every row, the pad axes, the levels and the pad
// position, each read through the interface's method table.
template <class Traits>
typename Traits::Block ReadBlock(IUnknown* params) {
    using corvane::FieldAt;
    typename Traits::Block block{};
    ComPtr<typename Traits::Params> typed;
    EXPECT_EQ(S_OK, params->QueryInterface(Traits::kParamsIid,
                                           reinterpret_cast<void**>(typed.GetAddressOf())));
    if (!typed) return block;
    const auto port =
        std::make_unique<corvane::BoundParams<typename Traits::Params, Traits::kRows.size()>>(
            typed.Get(), Traits::kRows, corvane::PadAxisArgumentRowsOf<Traits>());
    constexpr const corvane::BlockLayout& layout = Traits::kLayout;
    for (int row = 0; row < layout.rows; ++row) {
        port->GetRow(row, &FieldAt<float>(&block, layout.value[row]),
                     &FieldAt<float>(&block, layout.low[row]),
                     &FieldAt<float>(&block, layout.high[row]));
    }
    int axes[corvane::kMaxRows] = {};
    port->GetPadAxes(axes);
    for (int row = 0; row < layout.rows; ++row) {
        FieldAt<corvane::PadAxis>(&block, layout.axis[row]) = axes[row];
    }
    port->GetOutputLevelL(&FieldAt<float>(&block, layout.levelL));
    port->GetOutputLevelR(&FieldAt<float>(&block, layout.levelR));
    int xy[2] = {};
    port->GetPadPosition(xy);
    FieldAt<std::int32_t>(&block, layout.padX) = xy[0];
    FieldAt<std::int32_t>(&block, layout.padY) = xy[1];
    return block;
}

template <class Block>
bool SameBytes(const Block& a, const Block& b) {
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

// One effect filter, with the interfaces the tests drive it through.
template <class EffectTraits>
class EffectFilterTest : public ComTest {
  public:
    using Traits = EffectTraits;
    using Params = typename Traits::Params;
    using Block = typename Traits::Block;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ComTest::SetUp());
        ASSERT_EQ(S_OK, CoCreateInstance(Traits::kFilterClsid, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IBaseFilter, &filter));
        ASSERT_EQ(S_OK, filter->QueryInterface(Traits::kParamsIid,
                                               reinterpret_cast<void**>(params.GetAddressOf())));
        ASSERT_EQ(S_OK, filter.As(&persist));
        ASSERT_EQ(S_OK, filter.As(&presets));
    }
    void TearDown() override {
        params.Reset();
        persist.Reset();
        presets.Reset();
        filter.Reset();
        ComTest::TearDown();
    }

    // Reads through `params`, which a test may point at another instance.
    Block ReadBlock() const { return ::ReadBlock<Traits>(params.Get()); }

    ComPtr<IBaseFilter> filter;
    ComPtr<Params> params;
    ComPtr<IPersistStream> persist;
    ComPtr<IEffectPresets> presets;
};
