// The high-pass filter's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "effects/filters/biquad_common/biquad_traits.h"
#include "rumblecut_dsp.h"
#include "rumblecut_params.h"

extern const corvane::PresetTable<corvane::biquad::BiquadBlock> kRumblecutPresets;

struct RumblecutIdentity {
    using Params = IRumblecutParams;
    using Dsp = corvane::rumblecut::RumblecutDsp;

    static constexpr const IID& kParamsIid = IID_IRumblecutParams;
    // {C0B5EE23-8299-11D0-BCBB-444553540000}
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x23);
    // {C0B5EE24-8299-11D0-BCBB-444553540000}
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x24);

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  rumblecut";
    static constexpr const wchar_t* kPageName = L"Corvane-DX  rumblecut Property Page";

    static constexpr corvane::biquad::BiquadBlock kDefaults = corvane::biquad::FactoryBlock(
        {20.0f, 2000.0f, 20000.0f}, {0.1f, 4.0f, 100.0f}, {0.0f, 30.0f, 100.0f});
    static inline const corvane::PresetTable<corvane::biquad::BiquadBlock>& kPresets =
        kRumblecutPresets;
    // SetPadAxes leaves the dirty flag alone.
    static constexpr bool kPadAxesMarkDirty = false;
};

using RumblecutTraits = corvane::biquad::BiquadTraits<RumblecutIdentity>;
