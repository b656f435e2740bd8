// The band reject filter's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "effects/filters/biquad_common/biquad_traits.h"
#include "notch_dsp.h"
#include "notch_params.h"
#include "notch_presets.h"

struct NotchIdentity {
    using Params = INotchParams;
    using Dsp = corvane::notch::NotchDsp;

    static constexpr const IID& kParamsIid = IID_INotchParams;
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x29);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x2a);

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Band Reject";

    static constexpr const corvane::biquad::BiquadBlock& kDefaults = kNotchDefaults;
    static inline const corvane::PresetTable<corvane::biquad::BiquadBlock>& kPresets =
        kNotchPresets;
    // SetPadAxes marks the filter dirty.
    static constexpr bool kPadAxesMarkDirty = true;
};

using NotchTraits = corvane::biquad::BiquadTraits<NotchIdentity>;
