// The multi-delay's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "framework/plugin_module.h"
#include "taps_block.h"
#include "taps_dsp.h"
#include "taps_params.h"
#include "taps_presets.h"

// Two orders meet here: kRows and the Dsp's kRowSetters run from Delay 1 to Mix, while Block, the
// defaults and the presets hold Mix first.
struct TapsTraits {
    using Params = ITapsParams;
    using Block = TapsBlock;
    using Dsp = corvane::taps::TapsDsp;

    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x50);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x51);
    static constexpr const IID& kParamsIid = IID_ITapsParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Multi-delay";

    // Bridges the two orders: row 5, Mix, has its low at byte 0, and row 0, Delay 1, at byte 12.
    static constexpr corvane::BlockLayout kLayout = kTapsBlockLayout;
    static constexpr const auto& kRows = kTapsRows;
    static constexpr const TapsBlock& kDefaults = kTapsDefaults;
    static inline const corvane::PresetTable<TapsBlock>& kPresets = kTapsPresets;
    static constexpr bool kPadAxesMarkDirty = false;
};
