// The compressor's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include <array>

#include "compressor_block.h"
#include "compressor_dsp.h"
#include "compressor_params.h"
#include "compressor_presets.h"
#include "framework/plugin_module.h"

// Passed to EffectFilter as a type argument; its members are types and statics, so no object of it
// is needed.
struct CompressorTraits {
    using Params = ICompressorParams;
    using Block = CompressorBlock;
    using Dsp = corvane::compressor::CompressorDsp;

    // {C0B5EE59-8299-11D0-BCBB-444553540000}
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x59);
    // {C0B5EE5A-8299-11D0-BCBB-444553540000}
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x5A);
    static constexpr const IID& kParamsIid = IID_ICompressorParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Compressor";
    static constexpr const wchar_t* kPageName = L"Corvane-DX  Compressor Property Page";

    static constexpr corvane::BlockLayout kLayout = kCompressorLayout;
    // The interface binding, not kCompressorRowTable, which goes to the page and the defaults.
    static constexpr const auto& kRows = kCompressorRows;
    static constexpr const CompressorBlock& kDefaults = kCompressorDefaults;
    // Binding the reference does not read the table, so the order in which source files initialize
    // does not matter here.
    static inline const corvane::PresetTable<CompressorBlock>& kPresets = kCompressorPresets;
    static constexpr bool kPadAxesMarkDirty = false;
    // As row indices this is 1, 0, 2, 3, 4: the threshold goes before the ratio, although the
    // block stores the ratio first. The setters write separate values, so the controls end up the
    // same in either order.
    static constexpr std::array<int, 5> kApplyOrder = {
        CompressorRow::kThreshold, CompressorRow::kRatio, CompressorRow::kAttack,
        CompressorRow::kRelease, CompressorRow::kGain};
};
