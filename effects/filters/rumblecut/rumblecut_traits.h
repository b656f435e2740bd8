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
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x23);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x24);

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  rumblecut";

    static constexpr corvane::biquad::BiquadBlock kDefaults = kRumblecutDefaults;
    static inline const corvane::PresetTable<corvane::biquad::BiquadBlock>& kPresets =
        kRumblecutPresets;
    // SetPadAxes leaves the dirty flag alone.
    static constexpr bool kPadAxesMarkDirty = false;
};

using RumblecutTraits = corvane::biquad::BiquadTraits<RumblecutIdentity>;
