// The bass maximizer's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "effects/harmonic/common/continuous_levels.h"
#include "framework/plugin_module.h"
#include "lowboost_block.h"
#include "lowboost_dsp.h"
#include "lowboost_params.h"
#include "lowboost_presets.h"

// Compile-time bundle of the types, ids and tables that the HarmonicFilter template is
// instantiated with; it has no per-instance data.
struct LowboostTraits {
    using Params = ILowboostParams;
    using Block = LowboostBlock;
    using Dsp = corvane::lowboost::LowboostDsp;
    using LevelTable = corvane::harmonic::ContinuousLevels;

    // {9BD80A00-6115-11D2-90F7-444553540000}
    static constexpr CLSID kFilterClsid = {
        0x9bd80a00, 0x6115, 0x11d2, {0x90, 0xf7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
    // {9BD80A01-6115-11D2-90F7-444553540000}
    static constexpr CLSID kPageClsid = {
        0x9bd80a01, 0x6115, 0x11d2, {0x90, 0xf7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
    // A reference, so only the address of the interface id has to be a constant here.
    static constexpr const IID& kParamsIid = IID_ILowboostParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Bass Maximizer";
    static constexpr const wchar_t* kPageName = L"Corvane-DX  Property Page";

    // Taken from the block type itself, so the layout cannot drift from the struct it describes.
    static constexpr corvane::BlockLayout kLayout = LowboostBlock::kLayout;
    static constexpr const auto& kRows = kLowboostRows;
    // The block of a new filter, which is separate from the "(Default)" preset.
    static constexpr const LowboostBlock& kDefaults = kLowboostDefaults;
    // Binds to the table defined in lowboost_presets.cpp without reading it, so the order in which
    // source files initialise their globals does not matter for this reference.
    static inline const corvane::PresetTable<LowboostBlock>& kPresets = kLowboostPresets;
    static constexpr bool kPadAxesMarkDirty = false;
    // The rate set-up at construction runs through the setters.
    static constexpr bool kInitialDirty = true;
};
