// The low-pass filter's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "effects/filters/biquad_common/biquad_traits.h"
#include "highcut_dsp.h"
#include "highcut_params.h"
#include "highcut_presets.h"

struct HighcutIdentity {
    using Params = IHighcutParams;
    using Dsp = corvane::highcut::HighcutDsp;

    static constexpr const IID& kParamsIid = IID_IHighcutParams;
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x20);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x21);

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  highcut";

    static constexpr const corvane::biquad::BiquadBlock& kDefaults = kHighcutDefaults;
    static inline const corvane::PresetTable<corvane::biquad::BiquadBlock>& kPresets =
        kHighcutPresets;
    // SetPadAxes leaves the dirty flag alone.
    static constexpr bool kPadAxesMarkDirty = false;
};

using HighcutTraits = corvane::biquad::BiquadTraits<HighcutIdentity>;
