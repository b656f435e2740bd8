// Creates one of the four registered biquad filters through COM, as a host does; the typed tests
// run over all four.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
#include <wrl/client.h>

#include <cstring>

#include "effects/filters_stereo/highcut/highcut_traits.h"
#include "effects/filters_stereo/isolator/isolator_traits.h"
#include "effects/filters_stereo/notch/notch_traits.h"
#include "effects/filters_stereo/rumblecut/rumblecut_traits.h"
#include "framework/ieffect_presets.h"

using corvane::biquad::BiquadBlock;
using corvane::biquad::FactoryBlock;
using Microsoft::WRL::ComPtr;

// What the tests expect of each plug-in, written out independently of its tables.
struct RumblecutCase {
    // FirstPresetIsItsOwnRecord applies preset 0 and compares the filter's whole block with this
    // one byte for byte, so a change to one number in the plug-in's first preset has to be
    // repeated here.
    static constexpr BiquadBlock kFirstPreset =
        FactoryBlock({20, 2000, 20000}, {0.1f, 4, 100}, {0, 30, 100});
    using Traits = RumblecutTraits;
    // States whether SetPadAxes alone turns IsDirty from S_FALSE to S_OK on a fresh filter. It is
    // false here and for HighcutCase, true for IsolatorCase and NotchCase.
    static constexpr bool kPadAxesMarkDirty = false;
    // The position in the list is the preset's index, and the length is the count the filter has
    // to report. A new or moved preset therefore changes this array as well.
    static constexpr const wchar_t* kPresetNames[] = {L"(Default)", L"[FP] Distant Telephone Voice",
                                                      L"[FP] Low End Punch", L"[FP] Mega Bass",
                                                      L"[FP] Teeny Speakers"};
};
struct HighcutCase {
    static constexpr BiquadBlock kFirstPreset =
        FactoryBlock({20, 20000, 20000}, {0.1f, 0.5f, 100}, {0, 30, 100});
    using Traits = HighcutTraits;
    static constexpr bool kPadAxesMarkDirty = false;
    static constexpr const wchar_t* kPresetNames[] = {L"(Default)", L"[FP] Anti-Alias 10kHz",
                                                      L"[FP] Low Resonance", L"[FP] Sizzle",
                                                      L"[FP] Warmth"};
};
struct IsolatorCase {
    static constexpr BiquadBlock kFirstPreset =
        FactoryBlock({13, 10000, 20000}, {0.1f, 1, 100}, {0, 30, 100});
    using Traits = IsolatorTraits;
    static constexpr bool kPadAxesMarkDirty = true;
    static constexpr const wchar_t* kPresetNames[] = {L"(Untitled)", L"[FP] Dog Catcher",
                                                      L"[FP] High End Ring", L"[FP] Low End Kick",
                                                      L"[FP] Slow Right"};
};
struct NotchCase {
    static constexpr BiquadBlock kFirstPreset =
        FactoryBlock({13, 0, 20000}, {0.1f, 0.5f, 100}, {0, 0, 100});
    using Traits = NotchTraits;
    static constexpr bool kPadAxesMarkDirty = true;
    // With six names, GetPresetCount has to answer 6 and index 6 is the first one refused. The
    // other three cases have five names.
    static constexpr const wchar_t* kPresetNames[] = {L"(Default)",      L"[FP] 120Hz Razor",
                                                      L"[FP] 180Hz Cut", L"[FP] 240Hz Mild",
                                                      L"[FP] 60Hz Cut",  L"[FP] 50Hz Cut"};
};

using BiquadCases = ::testing::Types<RumblecutCase, HighcutCase, IsolatorCase, NotchCase>;

template <class Case>
class BiquadFilterTest : public ::testing::Test {
  public:
    using Traits = typename Case::Traits;
    using Params = typename Traits::Params;

    // A failed ASSERT here makes GoogleTest skip the test body but still run TearDown, which copes
    // because resetting an empty ComPtr does nothing.
    void SetUp() override {
        // CoInitializeEx returns S_FALSE when COM is already initialized on this thread. That is a
        // success too and needs its own CoUninitialize, hence SUCCEEDED and not a comparison with
        // S_OK.
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)));
        ASSERT_EQ(S_OK, CoCreateInstance(Traits::kFilterClsid, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IBaseFilter, &filter));
        // The interface id comes from the traits, so this checks the id a host would ask for; As()
        // would take the id attached to the C++ type instead.
        ASSERT_EQ(S_OK, filter->QueryInterface(Traits::kParamsIid,
                                               reinterpret_cast<void**>(params.GetAddressOf())));
        ASSERT_EQ(S_OK, filter.As(&persist));
        ASSERT_EQ(S_OK, filter.As(&presets));
    }
    // The pointers are emptied by hand because the members' destructors run only after TearDown,
    // when CoUninitialize may already have unloaded the plug-in whose Release they would call.
    void TearDown() override {
        params.Reset();
        persist.Reset();
        presets.Reset();
        filter.Reset();
        CoUninitialize();
    }

    // Collects the state through the public getters only. The block starts zeroed, so a getter
    // that writes nothing leaves zeros, which then show up as a difference in SameBytes.
    BiquadBlock ReadBlock() {
        BiquadBlock b{};
        params->GetFrequency(&b.frequency.value, &b.frequency.low, &b.frequency.high);
        params->GetQFactor(&b.qFactor.value, &b.qFactor.low, &b.qFactor.high);
        params->GetSmoothing(&b.smoothing.value, &b.smoothing.low, &b.smoothing.high);
        params->GetPadAxes(&b.padAxes[0], &b.padAxes[1], &b.padAxes[2]);
        params->GetOutputLevelL(&b.outputLevelL);
        params->GetOutputLevelR(&b.outputLevelR);
        int xy[2] = {};
        params->GetPadPosition(xy);
        b.padX = xy[0];
        b.padY = xy[1];
        return b;
    }

    ComPtr<IBaseFilter> filter;
    ComPtr<Params> params;
    ComPtr<IPersistStream> persist;
    ComPtr<IEffectPresets> presets;
};

// Compares representations, not numbers: 0.0f and -0.0f count as different, and a field added to
// BiquadBlock takes part at once, so ReadBlock has to fill it too.
inline bool SameBytes(const BiquadBlock& a, const BiquadBlock& b) {
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}
