// The chorus's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "framework/plugin_module.h"
#include "chorus_block.h"
#include "chorus_dsp.h"
#include "chorus_params.h"
#include "chorus_presets.h"

// kRows, kLayout and the Dsp's kRowSetters all index the five parameters alike, so adding or
// moving a row means changing them together.
struct ChorusTraits {
    using Params = IChorusParams;
    using Block = ChorusBlock;
    using Dsp = corvane::chorus::ChorusDsp;

    // COM finds the filter by this id and the page by the next, so the two must differ and stay
    // fixed once registered.
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x47);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x48);
    static constexpr const IID& kParamsIid = IID_IChorusParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Chorus";

    static constexpr corvane::BlockLayout kLayout = kChorusLayout;
    static constexpr const auto& kRows = kChorusRows;
    static constexpr const ChorusBlock& kDefaults = kChorusDefaults;
    static inline const corvane::PresetTable<ChorusBlock>& kPresets = kChorusPresets;
    static constexpr bool kPadAxesMarkDirty = false;
};
