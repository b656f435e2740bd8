// The harmonic exciter's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "effects/harmonic/common/continuous_levels.h"
#include "framework/plugin_module.h"
#include "glisten_block.h"
#include "glisten_dsp.h"
#include "glisten_params.h"
#include "glisten_presets.h"

// Params, Block, Dsp, the rows, the defaults and the presets all have to describe the same four
// rows and two choices in the same order; a new row means changing them together.
struct GlistenTraits {
    using Params = IGlistenParams;
    using Block = GlistenBlock;
    using Dsp = corvane::glisten::GlistenDsp;
    using LevelTable = corvane::harmonic::ContinuousLevels;

    // {E39A45E1-3949-11D2-90F0-444553540000}
    static constexpr CLSID kFilterClsid = {
        0xe39a45e1, 0x3949, 0x11d2, {0x90, 0xf0, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
    // {E39A45E2-3949-11D2-90F0-444553540000}
    static constexpr CLSID kPageClsid = {
        0xe39a45e2, 0x3949, 0x11d2, {0x90, 0xf0, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
    static constexpr const IID& kParamsIid = IID_IGlistenParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Harmonic Exciter";
    static constexpr const wchar_t* kPageName = L"Corvane-DX  Property Page";

    // Taken from the block type, so the layout follows when the block's row or choice counts
    // change.
    static constexpr corvane::BlockLayout kLayout = GlistenBlock::kLayout;
    static constexpr const auto& kRows = kGlistenRows;
    static constexpr const GlistenBlock& kDefaults = kGlistenDefaults;
    // A reference to the table defined in glisten_presets.cpp, not a copy; being inline, it is one
    // variable for all units that include this header.
    static inline const corvane::PresetTable<GlistenBlock>& kPresets = kGlistenPresets;
    static constexpr bool kPadAxesMarkDirty = false;
    // The rate set-up at construction runs through the setters.
    static constexpr bool kInitialDirty = true;
};
