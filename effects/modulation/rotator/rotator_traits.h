// The auto-pan's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "framework/plugin_module.h"
#include "rotator_block.h"
#include "rotator_dsp.h"
#include "rotator_params.h"
#include "rotator_presets.h"

// Gathers the types, ids and tables that turn the framework's EffectFilter into the auto-pan. It
// holds only types and static members, so no object of it is needed; kRows, kDefaults and kPresets
// refer to tables defined elsewhere.
struct RotatorTraits {
    using Params = IRotatorParams;
    using Block = RotatorBlock;
    using Dsp = corvane::rotator::RotatorDsp;

    // COM finds the filter and its page by these ids, so they must differ and stay fixed once
    // registered.
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x65);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x66);
    static constexpr const IID& kParamsIid = IID_IRotatorParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  rotator";

    static constexpr corvane::BlockLayout kLayout = kRotatorLayout;
    static constexpr const auto& kRows = kRotatorRows;
    static constexpr const RotatorBlock& kDefaults = kRotatorDefaults;
    static inline const corvane::PresetTable<RotatorBlock>& kPresets = kRotatorPresets;
    // True here, while the tremolo and the vibrato set it to false.
    static constexpr bool kPadAxesMarkDirty = true;
};
