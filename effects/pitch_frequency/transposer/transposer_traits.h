// The pitch changer's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "dsp/level_gain_table.h"
#include "framework/plugin_module.h"
#include "transposer_block.h"
#include "transposer_dsp.h"
#include "transposer_params.h"
#include "transposer_presets.h"

struct TransposerTraits {
    using Params = ITransposerParams;
    using Block = TransposerBlock;
    using Dsp = corvane::transposer::TransposerDsp;
    // Output levels in 1/3-dB steps, applied at the input.
    using LevelTable = corvane::dsp::FineLevelGainTable;

    // {C0B5EE77-8299-11D0-BCBB-444553540000}
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x77);
    // {C0B5EE78-8299-11D0-BCBB-444553540000}
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x78);
    static constexpr const IID& kParamsIid = IID_ITransposerParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Pitch Changer";

    static constexpr corvane::BlockLayout kLayout = kTransposerLayout;
    static constexpr const auto& kRows = kTransposerRows;
    static constexpr const TransposerBlock& kDefaults = kTransposerDefaults;
    static inline const corvane::PresetTable<TransposerBlock>& kPresets = kTransposerPresets;
    static constexpr bool kPadAxesMarkDirty = false;
};
