// The tremolo's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "framework/plugin_module.h"
#include "tremolo_block.h"
#include "tremolo_dsp.h"
#include "tremolo_params.h"
#include "tremolo_presets.h"

// Gathers the types, ids and tables that turn the framework's EffectFilter into the tremolo. The
// rows, the setters in TremoloDsp and the indices in TremoloFilter all follow one order, Rate then
// Depth, and must be changed together.
struct TremoloTraits {
    using Params = ITremoloParams;
    using Block = TremoloBlock;
    using Dsp = corvane::tremolo::TremoloDsp;

    // COM finds the filter and its page by these ids, so they must differ and stay fixed once
    // registered.
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x44);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x45);
    static constexpr const IID& kParamsIid = IID_ITremoloParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Tremolo";

    static constexpr corvane::BlockLayout kLayout = kTremoloLayout;
    static constexpr const auto& kRows = kTremoloRows;
    static constexpr const TremoloBlock& kDefaults = kTremoloDefaults;
    static inline const corvane::PresetTable<TremoloBlock>& kPresets = kTremoloPresets;
    static constexpr bool kPadAxesMarkDirty = false;
};
