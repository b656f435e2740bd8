// What the four biquad filters share of the traits EffectFilter takes: the block, its layout and
// rows, and the filter-mapper record. A plug-in's identity supplies the rest:
//   Params, kParamsIid           its interface shape and IID
//   kFilterClsid, kPageClsid     its CLSIDs
//   kFilterName                  its registered name (the page's adds " Property Page")
//   kDefaults, kPresets          its default block and factory presets
//   kPadAxesMarkDirty            whether SetPadAxes marks it dirty
//   Dsp                          its BiquadEffectDsp, which starts from the default block
#pragma once

#include "effects/filters/biquad_common/biquad_block.h"
#include "effects/filters/biquad_common/biquad_params.h"
#include "framework/plugin_module.h"
#include "framework/preset_record.h"

namespace corvane::biquad {

template <class Identity>
struct BiquadTraits : Identity {
    using Block = BiquadBlock;
    static constexpr BlockLayout kLayout = kBiquadLayout;
    static constexpr const auto& kRows = kBiquadRows<typename Identity::Params>;

    static constexpr auto kDspStart = Identity::Dsp::kEffectTraits.defaults;
    static_assert(kDspStart.frequency == Identity::kDefaults.frequency.value &&
                      kDspStart.qFactor == Identity::kDefaults.qFactor.value &&
                      kDspStart.smoothing == Identity::kDefaults.smoothing.value,
                  "the processing must start from the default block");
};

}  // namespace corvane::biquad
