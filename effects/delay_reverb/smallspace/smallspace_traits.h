// The room reverb's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "framework/plugin_module.h"
#include "smallspace_dsp.h"
#include "smallspace_params.h"
#include "smallspace_presets.h"

// The block and its layout are the ones the hall reverb uses too, so a change to them reaches both
// plug-ins; the rows, defaults and presets are the room's own.
struct SmallspaceTraits {
    using Params = ISmallspaceParams;
    using Block = NestedReverbBlock;
    using Dsp = corvane::smallspace::SmallspaceDsp;

    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x5C);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x5D);
    static constexpr const IID& kParamsIid = IID_ISmallspaceParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Room Reverb";

    static constexpr corvane::BlockLayout kLayout = kNestedReverbLayout;
    // Row order has to match NestedReverbDsp::kRowSetters and the row numbers in
    // NestedReverbFilter: Diffusion 0, Brightness 1, Feedback 2, Mix 3.
    static constexpr const auto& kRows = kSmallspaceRows;
    static constexpr const NestedReverbBlock& kDefaults = kSmallspaceDefaults;
    static inline const corvane::PresetTable<NestedReverbBlock>& kPresets = kSmallspacePresets;
    static constexpr bool kPadAxesMarkDirty = true;
};
