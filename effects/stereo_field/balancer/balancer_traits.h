// The stereo balance's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "balancer_block.h"
#include "balancer_dsp.h"
#include "balancer_params.h"
#include "balancer_presets.h"
#include "framework/plugin_module.h"

struct BalancerTraits {
    using Params = IBalancerParams;
    using Block = BalancerBlock;
    using Dsp = corvane::balancer::BalancerDsp;

    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x74);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x75);
    static constexpr const IID& kParamsIid = IID_IBalancerParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Stereo Dynamics";

    static constexpr corvane::BlockLayout kLayout = kBalancerLayout;
    static constexpr const auto& kRows = kBalancerRows;
    static constexpr const BalancerBlock& kDefaults = kBalancerDefaults;
    static inline const corvane::PresetTable<BalancerBlock>& kPresets = kBalancerPresets;
    static constexpr bool kPadAxesMarkDirty = false;
};
