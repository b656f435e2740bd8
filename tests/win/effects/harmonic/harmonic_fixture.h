// The three harmonic processors as typed-test parameters: each one's traits, the slots of its
// choice words and its interface's tail, the two check values of foreign blocks it refuses, a
// preset with which a run exercises the oversampling, and its processing fed the way the filter
// feeds it.
#pragma once

#include <cstdint>
#include <memory>

#include "effects/harmonic/common/continuous_levels.h"
#include "effects/harmonic/glisten/glisten_traits.h"
#include "effects/harmonic/lowboost/lowboost_traits.h"
#include "effects/harmonic/valvewarm/valvewarm_traits.h"
#include "effect_fixture.h"
#include "effects/harmonic/common/harmonic_page_ids.h"
#include "framework/page/page_resource_ids.h"
#include "method_slots.h"

// An edit of a page: what is typed into it (nullptr: nothing) and what it then shows.
struct EditCase {
    int id;
    const char* typed;
    const char* shown;
};

template <class Traits>
struct HarmonicPlugin;

template <>
struct HarmonicPlugin<GlistenTraits> {
    static constexpr const char* kHelpFile = "GLISTEN.HLP";
    static constexpr int kFirstChoiceSlot = 21;
    static constexpr int kTailSlot = 25;
    static constexpr std::int32_t kRefusedChecks[] = {108, 132};
    static constexpr int kRunPreset = 1;  // "[FP] Ultra High-End Sparkle"
    // The Crossover row: no decimals, and a high bound typed past its ceiling.
    static constexpr EditCase kShown = {IDC_ROW3_VALUE, nullptr, "2000"};
    static constexpr EditCase kClamped = {IDC_ROW3_HIGH, "20000", "10000"};
};

template <>
struct HarmonicPlugin<LowboostTraits> {
    static constexpr const char* kHelpFile = "LOWBOOST.HLP";
    static constexpr int kFirstChoiceSlot = 29;
    static constexpr int kTailSlot = 31;
    static constexpr std::int32_t kRefusedChecks[] = {136, 160};
    static constexpr int kRunPreset = 4;  // "[FP] Low Rider"
    static constexpr EditCase kShown = {IDC_ROW5_VALUE, nullptr, "2.0"};
    // The Crossover low bound typed below its floor.
    static constexpr EditCase kClamped = {IDC_ROW3_LOW, "20", "40.0"};
};

template <>
struct HarmonicPlugin<ValvewarmTraits> {
    static constexpr const char* kHelpFile = "Valvewarm.HLP";
    static constexpr int kFirstChoiceSlot = 13;
    static constexpr int kTailSlot = 17;
    static constexpr std::int32_t kRefusedChecks[] = {92, 100};
    static constexpr int kRunPreset = 3;  // "[FP] Saturated Tube"
    static constexpr EditCase kShown = {IDC_ROW1_VALUE, nullptr, "75.0"};
    // The Gain high bound typed past its ceiling.
    static constexpr EditCase kClamped = {IDC_ROW2_HIGH, "60", "50.0"};
};

using HarmonicTraits = ::testing::Types<GlistenTraits, LowboostTraits, ValvewarmTraits>;

// The processing after `block` reached it as a preset or a stream reaches the filter, prepared
// for `rate` and reset as streaming starts.
template <class Traits>
std::unique_ptr<typename Traits::Dsp> PreparedDsp(const typename Traits::Block& block, int rate) {
    using Dsp = typename Traits::Dsp;
    auto dsp = std::make_unique<Dsp>();
    for (std::size_t row = 0; row < Dsp::kRowSetters.size(); ++row) {
        (dsp->controls().*Dsp::kRowSetters[row])(block.values[row]);
    }
    for (std::size_t choice = 0; choice < Dsp::kWordSetters.size(); ++choice) {
        (dsp->controls().*Dsp::kWordSetters[choice])(block.choices[choice]);
    }
    dsp->Prepare(rate);
    dsp->Reset();
    return dsp;
}

// The continuous output gains of a block's levels.
template <class Block>
void LevelGains(const Block& block, double gains[2]) {
    const corvane::harmonic::ContinuousLevels levels;
    gains[0] = levels.Gain(block.outputLevelL);
    gains[1] = levels.Gain(block.outputLevelR);
}

// A choice word through its slots, as a host calls them.
template <class Traits>
int GetChoice(IUnknown* params, int choice) {
    int value = 0;
    CallSlot(params, HarmonicPlugin<Traits>::kFirstChoiceSlot + 2 * choice, &value);
    return value;
}

template <class Traits>
void SetChoice(IUnknown* params, int choice, int value) {
    CallSlot(params, HarmonicPlugin<Traits>::kFirstChoiceSlot + 2 * choice + 1, value);
}

// The filter's parameter interface as the framework's port.
template <class Traits>
std::unique_ptr<corvane::ParamsPort> PortOf(IUnknown* params) {
    HRESULT hr = S_OK;
    return std::unique_ptr<corvane::ParamsPort>(
        corvane::QueryBoundParams<typename Traits::Params, Traits::kParamsIid, Traits::kRows>(
            params, &hr));
}
