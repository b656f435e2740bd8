// Creates one of the four registered biquad filters through COM, as a host does; the typed tests
// run over all four.
#pragma once

#include "com_streams.h"
#include "effect_fixture.h"
#include "effects/filters/highcut/highcut_traits.h"
#include "effects/filters/isolator/isolator_traits.h"
#include "effects/filters/notch/notch_traits.h"
#include "effects/filters/rumblecut/rumblecut_traits.h"

using corvane::biquad::BiquadBlock;
using corvane::biquad::FactoryBlock;

// What the tests expect of one plug-in, written out independently of its tables. Each case is
// its own named type, so that test output names the plug-in.
template <class EffectTraits, BiquadBlock FirstPreset, const auto& PresetNames>
struct BiquadCase {
    using Traits = EffectTraits;
    static constexpr BiquadBlock kFirstPreset = FirstPreset;
    static constexpr const auto& kPresetNames = PresetNames;
};

inline constexpr const wchar_t* kRumblecutPresetNames[] = {
    L"(Default)", L"[FP] Distant Telephone Voice", L"[FP] Low End Punch", L"[FP] Mega Bass",
    L"[FP] Teeny Speakers"};
inline constexpr const wchar_t* kHighcutPresetNames[] = {
    L"(Default)", L"[FP] Anti-Alias 10kHz", L"[FP] Low Resonance", L"[FP] Sizzle", L"[FP] Warmth"};
inline constexpr const wchar_t* kIsolatorPresetNames[] = {L"(Untitled)", L"[FP] Dog Catcher",
                                                          L"[FP] High End Ring",
                                                          L"[FP] Low End Kick", L"[FP] Slow Right"};
inline constexpr const wchar_t* kNotchPresetNames[] = {L"(Default)",      L"[FP] 120Hz Razor",
                                                       L"[FP] 180Hz Cut", L"[FP] 240Hz Mild",
                                                       L"[FP] 60Hz Cut",  L"[FP] 50Hz Cut"};

struct RumblecutCase : BiquadCase<RumblecutTraits,
                                  FactoryBlock({20, 2000, 20000}, {0.1f, 4, 100}, {0, 30, 100}),
                                  kRumblecutPresetNames> {};
struct HighcutCase : BiquadCase<HighcutTraits,
                                FactoryBlock({20, 20000, 20000}, {0.1f, 0.5f, 100}, {0, 30, 100}),
                                kHighcutPresetNames> {};
struct IsolatorCase : BiquadCase<IsolatorTraits,
                                 FactoryBlock({13, 10000, 20000}, {0.1f, 1, 100}, {0, 30, 100}),
                                 kIsolatorPresetNames> {};
struct NotchCase
    : BiquadCase<NotchTraits, FactoryBlock({13, 0, 20000}, {0.1f, 0.5f, 100}, {0, 0, 100}),
                 kNotchPresetNames> {};

using BiquadCases = ::testing::Types<RumblecutCase, HighcutCase, IsolatorCase, NotchCase>;

template <class Case>
using BiquadFilterTest = EffectFilterTest<typename Case::Traits>;
