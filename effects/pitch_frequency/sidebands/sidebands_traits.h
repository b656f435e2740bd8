// The ring modulator's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include <array>

#include "framework/plugin_module.h"
#include "sidebands_block.h"
#include "sidebands_dsp.h"
#include "sidebands_params.h"
#include "sidebands_presets.h"

struct SidebandsTraits {
    using Params = ISidebandsParams;
    using Block = SidebandsBlock;
    using Dsp = corvane::sidebands::SidebandsDsp;

    // {C0B5EE2F-8299-11D0-BCBB-444553540000}
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x2F);
    // {C0B5EE30-8299-11D0-BCBB-444553540000}
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x30);
    static constexpr const IID& kParamsIid = IID_ISidebandsParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Ring Modulator";

    static constexpr corvane::BlockLayout kLayout = kSidebandsLayout;
    static constexpr const auto& kRows = kSidebandsRows;
    static constexpr const SidebandsBlock& kDefaults = kSidebandsDefaults;
    static inline const corvane::PresetTable<SidebandsBlock>& kPresets = kSidebandsPresets;
    static constexpr bool kPadAxesMarkDirty = false;
    // Presets and streams run the depth row before the rate row.
    static constexpr std::array kApplyOrder = {0, 1, 3, 2};
    static constexpr const auto& kPadAxisArgumentRows = kSidebandsPadAxisArgumentRows;
};
