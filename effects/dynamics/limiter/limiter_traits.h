// The limiter's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include <array>

#include "framework/plugin_module.h"
#include "limiter_block.h"
#include "limiter_dsp.h"
#include "limiter_params.h"
#include "limiter_presets.h"

// Binds the limiter's interface, block, processing and tables into one type of static members, so
// it is passed as a template argument and needs no instance.
struct LimiterTraits {
    using Params = ILimiterParams;
    using Block = LimiterBlock;
    using Dsp = corvane::limiter::LimiterDsp;

    // {C0B5EE32-8299-11D0-BCBB-444553540000}
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x32);
    // {C0B5EE33-8299-11D0-BCBB-444553540000}
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x33);
    // Must stay the IID of the interface named by Params; nothing in this struct checks that the
    // two agree.
    static constexpr const IID& kParamsIid = IID_ILimiterParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Limiter";
    static constexpr const wchar_t* kPageName = L"Corvane-DX  Limiter Property Page";

    static constexpr corvane::BlockLayout kLayout = kLimiterLayout;
    static constexpr const auto& kRows = kLimiterRows;
    static constexpr const LimiterBlock& kDefaults = kLimiterDefaults;
    // Refers to the extern table instead of copying it, so the records stay defined in one source
    // file.
    static inline const corvane::PresetTable<LimiterBlock>& kPresets = kLimiterPresets;
    static constexpr bool kPadAxesMarkDirty = false;
    // Names each row once, in block order. A list shorter than the array size would still compile
    // and be filled up with 0, repeating that index.
    static constexpr std::array<int, 3> kApplyOrder = {LimiterRow::kCeiling, LimiterRow::kVolume,
                                                       LimiterRow::kRelease};
};
