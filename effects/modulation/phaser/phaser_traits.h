// The phaser's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include <array>

#include "dsp/level_gain_table.h"
#include "framework/plugin_module.h"
#include "phaser_block.h"
#include "phaser_dsp.h"
#include "phaser_params.h"
#include "phaser_presets.h"

struct PhaserTraits {
    using Params = IPhaserParams;
    using Block = PhaserBlock;
    using Dsp = corvane::phaser::PhaserDsp;
    // The phaser's levels move in 1/3-dB steps.
    using LevelTable = corvane::dsp::FineLevelGainTable;

    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x4D);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x4E);
    static constexpr const IID& kParamsIid = IID_IPhaserParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Phaser";

    static constexpr corvane::BlockLayout kLayout = kPhaserLayout;
    static constexpr const auto& kRows = kPhaserRows;
    static constexpr const PhaserBlock& kDefaults = kPhaserDefaults;
    static inline const corvane::PresetTable<PhaserBlock>& kPresets = kPhaserPresets;
    static constexpr bool kPadAxesMarkDirty = false;
    // Feedback before BaseFreq: the last sweep restart of a block, SetBaseFreq's, sees all
    // three new sweep values.
    static constexpr std::array<int, 4> kApplyOrder = {0, 1, 3, 2};
};
