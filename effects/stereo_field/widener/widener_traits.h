// The quasi-stereo widener's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "framework/effect_tables.h"
#include "framework/plugin_module.h"
#include "widener_block.h"
#include "widener_dsp.h"
#include "widener_params.h"
#include "widener_presets.h"

struct WidenerTraits : corvane::EffectTables<WidenerBlock, kWidenerLayout, kWidenerRows,
                                             kWidenerDefaults, kWidenerPresets> {
    using Params = IWidenerParams;
    using Dsp = corvane::widener::WidenerDsp;

    // GetClassID returns the filter's id and GetPages the page's. The interface id also goes to
    // the saved stream's writer and reader, so it must stay the same for saved settings to load.
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x71);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x72);
    static constexpr const IID& kParamsIid = IID_IWidenerParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Quasi-Stereo";
    // A change of pad axes alone does not mark the filter as needing a save.
    static constexpr bool kPadAxesMarkDirty = false;
};
