// The pan's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "dsp/level_gain_table.h"
#include "framework/effect_tables.h"
#include "framework/plugin_module.h"
#include "pan_block.h"
#include "pan_dsp.h"
#include "pan_params.h"
#include "pan_presets.h"

struct PanTraits
    : corvane::EffectTables<PanBlock, kPanLayout, kPanRows, kPanDefaults, kPanPresets> {
    using Params = IPanParams;
    using Dsp = corvane::pan::PanDsp;
    // The pan's levels move in 1/3-dB steps.
    using LevelTable = corvane::dsp::FineLevelGainTable;

    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x68);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x69);
    static constexpr const IID& kParamsIid = IID_IPanParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Pan";
    static constexpr bool kPadAxesMarkDirty = false;
};
