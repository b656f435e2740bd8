// The mid/side matrix's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "framework/effect_tables.h"
#include "framework/plugin_module.h"
#include "sumdiff_block.h"
#include "sumdiff_dsp.h"
#include "sumdiff_params.h"
#include "sumdiff_presets.h"

struct SumDiffTraits : corvane::EffectTables<SumDiffBlock, kSumDiffLayout, kSumDiffRows,
                                             kSumDiffDefaults, kSumDiffPresets> {
    using Params = ISumDiffParams;
    using Dsp = corvane::sumdiff::SumDiffDsp;

    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x6E);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x6F);
    static constexpr const IID& kParamsIid = IID_ISumDiffParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  M-S Matrix";
    static constexpr bool kPadAxesMarkDirty = false;
    // The page's first tick after creation runs a full refresh.
    static constexpr int kInitialChanged = 1;
};
