// The high-pass filter's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "effects/filters/biquad_common/biquad_traits.h"
#include "rumblecut_dsp.h"
#include "rumblecut_params.h"
#include "rumblecut_presets.h"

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

    static constexpr corvane::biquad::BiquadBlock kDefaults = kRumblecutDefaults;
    static inline const corvane::PresetTable<corvane::biquad::BiquadBlock>& kPresets =
        kRumblecutPresets;
    // SetPadAxes leaves the dirty flag alone.
    static constexpr bool kPadAxesMarkDirty = false;
};

using RumblecutTraits = corvane::biquad::BiquadTraits<RumblecutIdentity>;
