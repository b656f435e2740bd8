// The tube/tape saturation's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "effects/harmonic/common/continuous_levels.h"
#include "framework/plugin_module.h"
#include "valvewarm_block.h"
#include "valvewarm_dsp.h"
#include "valvewarm_params.h"
#include "valvewarm_presets.h"

// Holds types and static members only, so nothing is stored per filter. Params, Block, Dsp and
// kRows have to describe the same parameters in the same order, because a row is known to the
// framework by its position.
struct ValvewarmTraits {
    using Params = IValvewarmParams;
    using Block = ValvewarmBlock;
    using Dsp = corvane::valvewarm::ValvewarmDsp;
    using LevelTable = corvane::harmonic::ContinuousLevels;

    // {174BCA02-330D-11D2-90EF-444553540000}
    static constexpr CLSID kFilterClsid = {
        0x174bca02, 0x330d, 0x11d2, {0x90, 0xef, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
    // {174BCA03-330D-11D2-90EF-444553540000}
    static constexpr CLSID kPageClsid = {
        0x174bca03, 0x330d, 0x11d2, {0x90, 0xef, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
    // A reference to the interface id, not a copy of it; the id has a single definition.
    static constexpr const IID& kParamsIid = IID_IValvewarmParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Tube/Tape Saturation";
    static constexpr const wchar_t* kPageName = L"Corvane-DX  Property Page";

    static constexpr corvane::BlockLayout kLayout = ValvewarmBlock::kLayout;
    static constexpr const auto& kRows = kValvewarmRows;
    static constexpr const ValvewarmBlock& kDefaults = kValvewarmDefaults;
    // The table's contents live in valvewarm_presets.cpp. This header sees only the extern
    // declaration, so presets can change without touching the traits.
    static inline const corvane::PresetTable<ValvewarmBlock>& kPresets = kValvewarmPresets;
    static constexpr bool kPadAxesMarkDirty = false;
    // The rate set-up at construction runs through the setters.
    static constexpr bool kInitialDirty = true;
};
