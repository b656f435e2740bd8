// The quasi-stereo widener's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "framework/plugin_module.h"
#include "widener_block.h"
#include "widener_dsp.h"
#include "widener_params.h"
#include "widener_presets.h"

struct WidenerTraits {
    using Params = IWidenerParams;
    using Block = WidenerBlock;
    using Dsp = corvane::widener::WidenerDsp;

    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x71);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x72);
    static constexpr const IID& kParamsIid = IID_IWidenerParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Quasi-Stereo";

    static constexpr corvane::BlockLayout kLayout = kWidenerLayout;
    static constexpr const auto& kRows = kWidenerRows;
    static constexpr const WidenerBlock& kDefaults = kWidenerDefaults;
    static inline const corvane::PresetTable<WidenerBlock>& kPresets = kWidenerPresets;
    static constexpr bool kPadAxesMarkDirty = false;
};
