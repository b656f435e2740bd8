// The vibrato's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "framework/plugin_module.h"
#include "vibrato_block.h"
#include "vibrato_dsp.h"
#include "vibrato_params.h"
#include "vibrato_presets.h"

// Gathers the types, ids and tables that turn the framework's EffectFilter into the vibrato. The
// rows, the setters in VibratoDsp and the indices in VibratoFilter all follow one order, Frequency
// then Depth, and must be changed together.
struct VibratoTraits {
    using Params = IVibratoParams;
    using Block = VibratoBlock;
    using Dsp = corvane::vibrato::VibratoDsp;

    // COM finds the filter and its page by these ids, so they must differ and stay fixed once
    // registered.
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x41);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x42);
    static constexpr const IID& kParamsIid = IID_IVibratoParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Vibrato";

    static constexpr corvane::BlockLayout kLayout = kVibratoLayout;
    static constexpr const auto& kRows = kVibratoRows;
    static constexpr const VibratoBlock& kDefaults = kVibratoDefaults;
    static inline const corvane::PresetTable<VibratoBlock>& kPresets = kVibratoPresets;
    static constexpr bool kPadAxesMarkDirty = false;
};
