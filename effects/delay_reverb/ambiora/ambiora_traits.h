// The large reverb's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "ambiora_block.h"
#include "ambiora_dsp.h"
#include "ambiora_level_table.h"
#include "ambiora_params.h"
#include "ambiora_presets.h"
#include "framework/plugin_module.h"

// Holds only types and static members, so EffectFilter<AmbioraTraits> takes all of it from the
// type and no instance is needed.
struct AmbioraTraits {
    using Params = IAmbioraParams;
    using Block = AmbioraBlock;
    using Dsp = corvane::ambiora::AmbioraDsp;
    // Its level gains are floats.
    using LevelTable = corvane::ambiora::AmbioraLevelTable;

    // COM clients create the filter and its page by these ids, so the two must differ and must
    // stay the same for existing registrations to keep working.
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x83);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x84);
    // A constexpr reference needs only the object's address at compile time, not the id's value.
    static constexpr const IID& kParamsIid = IID_IAmbioraParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Ambiora";

    static constexpr corvane::BlockLayout kLayout = kAmbioraLayout;
    static constexpr const auto& kRows = kAmbioraRows;
    static constexpr const AmbioraBlock& kDefaults = kAmbioraDefaults;
    static inline const corvane::PresetTable<AmbioraBlock>& kPresets = kAmbioraPresets;
    static constexpr bool kPadAxesMarkDirty = false;
};
