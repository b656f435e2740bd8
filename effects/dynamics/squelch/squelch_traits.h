// The noise gate's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "framework/plugin_module.h"
#include "squelch_block.h"
#include "squelch_dsp.h"
#include "squelch_params.h"
#include "squelch_presets.h"

// Gathers at compile time what SquelchFilter hands to its EffectFilter base; the block, rows and
// processing must all keep the order Threshold, Attack, Release.
struct SquelchTraits {
    using Params = ISquelchParams;
    using Block = SquelchBlock;
    using Dsp = corvane::squelch::SquelchDsp;

    // {C0B5EE2C-8299-11D0-BCBB-444553540000}
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x2C);
    // {C0B5EE2D-8299-11D0-BCBB-444553540000}
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x2D);
    static constexpr const IID& kParamsIid = IID_ISquelchParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Noise Gate";
    static constexpr const wchar_t* kPageName = L"Corvane-DX  Noise Gate Property Page";

    static constexpr corvane::BlockLayout kLayout = kSquelchLayout;
    static constexpr const auto& kRows = kSquelchRows;
    // These defaults, -96 dB, 10 ms and 20 ms, equal the values SquelchControls is constructed
    // with. No assertion ties them together, so change both places at once.
    static constexpr const SquelchBlock& kDefaults = kSquelchDefaults;
    static inline const corvane::PresetTable<SquelchBlock>& kPresets = kSquelchPresets;
    static constexpr bool kPadAxesMarkDirty = false;
};
