// The echo's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "echo_block.h"
#include "echo_dsp.h"
#include "echo_params.h"
#include "echo_presets.h"
#include "framework/plugin_module.h"

// Gathers what EffectFilter<EchoTraits> and the module macro need to know about the echo, with no
// instance state. Delay, mix and feedback must keep the same order in the rows, the block,
// EchoDsp::kRowSetters and the row indices in EchoFilter.
struct EchoTraits {
    using Params = IEchoParams;
    using Block = EchoBlock;
    using Dsp = corvane::echo::EchoDsp;

    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x3B);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x3C);
    static constexpr const IID& kParamsIid = IID_IEchoParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Echo";

    static constexpr corvane::BlockLayout kLayout = kEchoLayout;
    static constexpr const auto& kRows = kEchoRows;
    static constexpr const EchoBlock& kDefaults = kEchoDefaults;
    static inline const corvane::PresetTable<EchoBlock>& kPresets = kEchoPresets;
    static constexpr bool kPadAxesMarkDirty = false;
};
