// The hall reverb's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "framework/plugin_module.h"
#include "bigspace_dsp.h"
#include "bigspace_params.h"
#include "bigspace_presets.h"

// Gathers the types, class ids, layout and tables that the nested reverb filter is instantiated
// with; it has no instance state. The rows, layout, defaults and presets must all describe the
// same block.
struct BigspaceTraits {
    using Params = IBigspaceParams;
    using Block = NestedReverbBlock;
    using Dsp = corvane::bigspace::BigspaceDsp;

    // COM finds the class by this id, so it must differ from the page's and from other effects',
    // and changing it would cut off hosts that have stored it.
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x53);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x54);
    static constexpr const IID& kParamsIid = IID_IBigspaceParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Hall Reverb";

    static constexpr corvane::BlockLayout kLayout = kNestedReverbLayout;
    static constexpr const auto& kRows = kBigspaceRows;
    static constexpr const NestedReverbBlock& kDefaults = kBigspaceDefaults;
    static inline const corvane::PresetTable<NestedReverbBlock>& kPresets = kBigspacePresets;
    static constexpr bool kPadAxesMarkDirty = true;
};
