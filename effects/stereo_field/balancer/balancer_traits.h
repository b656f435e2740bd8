// The stereo balance's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "balancer_block.h"
#include "balancer_dsp.h"
#include "balancer_params.h"
#include "balancer_presets.h"
#include "framework/effect_tables.h"
#include "framework/plugin_module.h"

// The base takes the layout, rows, defaults and presets as template arguments, so only the
// interface, processing and identity are set here.
struct BalancerTraits : corvane::EffectTables<BalancerBlock, kBalancerLayout, kBalancerRows,
                                              kBalancerDefaults, kBalancerPresets> {
    using Params = IBalancerParams;
    using Dsp = corvane::balancer::BalancerDsp;

    // SeriesGuid puts 0x74 in the low byte of the GUID's first field. COM finds the filter by this
    // value, so it must stay fixed.
    static constexpr CLSID kFilterClsid = corvane::SeriesGuid(0x74);
    static constexpr CLSID kPageClsid = corvane::SeriesGuid(0x75);
    static constexpr const IID& kParamsIid = IID_IBalancerParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Stereo Dynamics";
    static constexpr bool kPadAxesMarkDirty = false;
};
