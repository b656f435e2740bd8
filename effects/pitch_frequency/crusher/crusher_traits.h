// The reducer's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "crusher_block.h"
#include "crusher_dsp.h"
#include "crusher_params.h"
#include "crusher_presets.h"
#include "framework/plugin_module.h"

// Joins the interface, the block and the processing by type, so the three must agree on the rows:
// BitDepth at 0 and Rate at 1, as in CrusherDsp::kRowSetters and the filter's row methods.
struct CrusherTraits {
    using Params = ICrusherParams;
    using Block = CrusherBlock;
    using Dsp = corvane::crusher::CrusherDsp;

    // {C0B5EE62-8299-11D0-BCBB-444553540000}
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x62);
    // {C0B5EE63-8299-11D0-BCBB-444553540000}
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x63);
    static constexpr const IID& kParamsIid = IID_ICrusherParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Grainmill(TM)";

    static constexpr corvane::BlockLayout kLayout = kCrusherLayout;
    static constexpr const auto& kRows = kCrusherRows;
    static constexpr const CrusherBlock& kDefaults = kCrusherDefaults;
    // Binding the reference does not read the table, so this line does not depend on when
    // crusher_presets.cpp initialises it.
    static inline const corvane::PresetTable<CrusherBlock>& kPresets = kCrusherPresets;
    static constexpr bool kPadAxesMarkDirty = false;
};
