// The frequency shifter's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "framework/plugin_module.h"
#include "freqslide_block.h"
#include "freqslide_dsp.h"
#include "freqslide_params.h"
#include "freqslide_presets.h"

struct FreqslideTraits {
    using Params = IFreqslideParams;
    using Block = FreqslideBlock;
    using Dsp = corvane::freqslide::FreqslideDsp;

    // {D70E1EA0-A42F-11D1-90A2-444553540000}
    static constexpr CLSID kFilterClsid = {
        0xd70e1ea0, 0xa42f, 0x11d1, {0x90, 0xa2, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
    // {D70E1EA1-A42F-11D1-90A2-444553540000}
    static constexpr CLSID kPageClsid = {
        0xd70e1ea1, 0xa42f, 0x11d1, {0x90, 0xa2, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
    static constexpr const IID& kParamsIid = IID_IFreqslideParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Frequency Shifter";

    static constexpr corvane::BlockLayout kLayout = kFreqslideLayout;
    static constexpr const auto& kRows = kFreqslideRows;
    static constexpr const FreqslideBlock& kDefaults = kFreqslideDefaults;
    static inline const corvane::PresetTable<FreqslideBlock>& kPresets = kFreqslidePresets;
    static constexpr bool kPadAxesMarkDirty = true;

    // The Hz rows keep v + 1e-19 (a 0 becomes 1e-19), Feedback v; the processing's setter,
    // given v, adds the same offset to its target.
    static float StoredValue(int row, float value) {
        return row == kFeedbackRow ? value
                                   : corvane::freqslide::FreqslideControls::WithOffset(value);
    }
    static constexpr int kFeedbackRow = 2;
};
