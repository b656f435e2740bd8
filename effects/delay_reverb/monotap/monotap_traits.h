// The single delay's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "framework/plugin_module.h"
#include "monotap_block.h"
#include "monotap_dsp.h"
#include "monotap_params.h"
#include "monotap_presets.h"

// The members have to agree with each other: the layout holds byte offsets into Block, and the
// defaults and presets are values of that same struct.
struct MonotapTraits {
    using Params = IMonotapParams;
    using Block = MonotapBlock;
    using Dsp = corvane::monotap::MonotapDsp;

    // Saved filter graphs and registrations find the filter by this CLSID, so it has to stay
    // fixed, and differ from the page's.
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x35);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x36);
    static constexpr const IID& kParamsIid = IID_IMonotapParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Single Delay";

    static constexpr corvane::BlockLayout kLayout = kMonotapLayout;
    static constexpr const auto& kRows = kMonotapRows;
    static constexpr const MonotapBlock& kDefaults = kMonotapDefaults;
    static inline const corvane::PresetTable<MonotapBlock>& kPresets = kMonotapPresets;
    static constexpr bool kPadAxesMarkDirty = false;
};
