// The band-pass filter's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "effects/filters/biquad_common/biquad_traits.h"
#include "isolator_dsp.h"
#include "isolator_params.h"
#include "isolator_presets.h"

// Gives BiquadTraits the compile-time facts that set the band-pass filter apart from its siblings;
// nothing here is held per instance.
struct IsolatorIdentity {
    using Params = IIsolatorParams;
    using Dsp = corvane::isolator::IsolatorDsp;

    static constexpr const IID& kParamsIid = IID_IIsolatorParams;
    // The filter and its page are separate COM classes, so each needs its own number in the
    // series.
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x26);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x27);

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  isolator";

    static constexpr const corvane::biquad::BiquadBlock& kDefaults = kIsolatorDefaults;
    // Bound to the table defined in isolator_presets.cpp, whereas the block behind kDefaults is a
    // constant complete in the header.
    static inline const corvane::PresetTable<corvane::biquad::BiquadBlock>& kPresets =
        kIsolatorPresets;
    // SetPadAxes marks the filter dirty.
    static constexpr bool kPadAxesMarkDirty = true;
};

using IsolatorTraits = corvane::biquad::BiquadTraits<IsolatorIdentity>;
