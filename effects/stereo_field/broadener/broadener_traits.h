// The broadener's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "broadener_block.h"
#include "broadener_dsp.h"
#include "broadener_params.h"
#include "broadener_presets.h"
#include "framework/effect_tables.h"
#include "framework/plugin_module.h"

// These template arguments describe one block, so a row added to it must also reach the layout,
// rows, defaults and presets.
struct BroadenerTraits : corvane::EffectTables<BroadenerBlock, kBroadenerLayout, kBroadenerRows,
                                               kBroadenerDefaults, kBroadenerPresets> {
    using Params = IBroadenerParams;
    using Dsp = corvane::broadener::BroadenerDsp;

    // Filter and page are separate COM classes and need distinct ids; COM clients find them by
    // these values, so keep them stable.
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x80);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x81);
    static constexpr const IID& kParamsIid = IID_IBroadenerParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  More Stereo";
    static constexpr bool kPadAxesMarkDirty = false;
};
