// The flanger's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "framework/plugin_module.h"
#include "flanger_block.h"
#include "flanger_dsp.h"
#include "flanger_params.h"
#include "flanger_presets.h"

// Ties the flanger's interface, block, processing, rows and presets together at compile time for
// EffectFilter<FlangerTraits>, with no per-instance data.
struct FlangerTraits {
    using Params = IFlangerParams;
    using Block = FlangerBlock;
    using Dsp = corvane::flanger::FlangerDsp;

    // COM finds the filter and the page by these ids, so they must differ from each other, and a
    // changed argument makes a different class.
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x4A);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x4B);
    static constexpr const IID& kParamsIid = IID_IFlangerParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Flanger";

    static constexpr corvane::BlockLayout kLayout = kFlangerLayout;
    static constexpr const auto& kRows = kFlangerRows;
    static constexpr const FlangerBlock& kDefaults = kFlangerDefaults;
    static inline const corvane::PresetTable<FlangerBlock>& kPresets = kFlangerPresets;
    static constexpr bool kPadAxesMarkDirty = true;
};
