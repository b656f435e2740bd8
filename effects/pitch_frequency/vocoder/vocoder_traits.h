// The vocoder's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include <array>

#include "framework/plugin_module.h"
#include "vocoder_block.h"
#include "vocoder_dsp.h"
#include "vocoder_params.h"
#include "vocoder_presets.h"

struct VocoderTraits {
    using Params = IVocoderParams;
    using Block = VocoderBlock;
    using Dsp = corvane::vocoder::VocoderDsp;

    // {C0B5EE7D-8299-11D0-BCBB-444553540000}
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x7D);
    // {C0B5EE7E-8299-11D0-BCBB-444553540000}
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x7E);
    static constexpr const IID& kParamsIid = IID_IVocoderParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Vocoder";

    static constexpr corvane::BlockLayout kLayout = kVocoderLayout;
    static constexpr const auto& kRows = kVocoderRows;
    static constexpr const VocoderBlock& kDefaults = kVocoderDefaults;
    static inline const corvane::PresetTable<VocoderBlock>& kPresets = kVocoderPresets;
    static constexpr bool kPadAxesMarkDirty = false;
    // Presets and streams apply the triples in their stored order: Articulation first.
    static constexpr std::array kApplyOrder = {1, 0, 2};
};
