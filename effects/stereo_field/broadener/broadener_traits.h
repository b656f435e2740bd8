// The broadener's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "broadener_block.h"
#include "broadener_dsp.h"
#include "broadener_params.h"
#include "broadener_presets.h"
#include "framework/plugin_module.h"

struct BroadenerTraits {
    using Params = IBroadenerParams;
    using Block = BroadenerBlock;
    using Dsp = corvane::broadener::BroadenerDsp;

    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x80);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x81);
    static constexpr const IID& kParamsIid = IID_IBroadenerParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  More Stereo";

    static constexpr corvane::BlockLayout kLayout = kBroadenerLayout;
    static constexpr const auto& kRows = kBroadenerRows;
    static constexpr const BroadenerBlock& kDefaults = kBroadenerDefaults;
    static inline const corvane::PresetTable<BroadenerBlock>& kPresets = kBroadenerPresets;
    static constexpr bool kPadAxesMarkDirty = false;
};
