// The multi-delay's factory presets (pad axes in block order: Mix first).
#pragma once

#include "framework/param_block.h"
#include "framework/preset_record.h"
#include "taps_block.h"

namespace corvane::taps_presets {

// Triples that several presets share, each {low, value, high}; an edit here changes every preset
// that names the constant. Triple Comb writes out its own attenuations and so does not follow the
// three below.
inline constexpr ParamTriple kMix{0.0f, 50.0f, 100.0f};
inline constexpr ParamTriple kAtt1{0.0f, 0.0f, 36.0f};
// TapGain turns these 3 dB into a gain of about 0.71 for the second tap.
inline constexpr ParamTriple kAtt2{0.0f, 3.0f, 36.0f};
// Applies to the tap at the sum of both delays: 6 dB is a gain of about 0.5.
inline constexpr ParamTriple kAtt3{0.0f, 6.0f, 36.0f};

}  // namespace corvane::taps_presets

// Triples stand in block order, Mix, Delay 1, Delay 2, Att.Del 1 to 3, and not in the row order
// that puts Mix last; a triple in row order would still compile but land in the wrong parameter.
// No preset states the third tap's time, as it follows from the two delays: 120 and 255 ms in 120
// BPM 1 put it at 375 ms, and 3 and 5 ms in Triple Comb at 8 ms. The default record is written out
// here apart from kTapsDefaults, so a new default value has to be entered in both.
inline constexpr corvane::PresetRecord<TapsBlock> kTapsPresetRecords[] = {
    {"(Default)", corvane::FactoryBlock<TapsBlock>({corvane::taps_presets::kMix,
                                                    {0.0f, 100.0f, 2000.0f},
                                                    {0.0f, 100.0f, 2000.0f},
                                                    corvane::taps_presets::kAtt1,
                                                    corvane::taps_presets::kAtt2,
                                                    corvane::taps_presets::kAtt3},
                                                   {0, 1, 2, 0, 0, 0})},
    {"[FP] 120 BPM 1", corvane::FactoryBlock<TapsBlock>({{0.0f, 20.0f, 100.0f},
                                                         {120.0f, 120.0f, 130.0f},
                                                         {255.0f, 255.0f, 256.0f},
                                                         corvane::taps_presets::kAtt1,
                                                         corvane::taps_presets::kAtt2,
                                                         corvane::taps_presets::kAtt3},
                                                        {0, 1, 2, 1, 2, 0})},
    {"[FP] 120 BPM 2", corvane::FactoryBlock<TapsBlock>({corvane::taps_presets::kMix,
                                                         {120.0f, 120.0f, 130.0f},
                                                         {610.0f, 610.0f, 630.0f},
                                                         corvane::taps_presets::kAtt1,
                                                         corvane::taps_presets::kAtt2,
                                                         corvane::taps_presets::kAtt3},
                                                        {0, 1, 2, 1, 2, 0})},
    {"[FP] Comb Delay", corvane::FactoryBlock<TapsBlock>({corvane::taps_presets::kMix,
                                                          {0.0f, 2.0f, 10.0f},
                                                          {0.0f, 500.0f, 500.0f},
                                                          corvane::taps_presets::kAtt1,
                                                          corvane::taps_presets::kAtt2,
                                                          corvane::taps_presets::kAtt3},
                                                         {0, 1, 2, 0, 0, 0})},
    {"[FP] Triple Comb", corvane::FactoryBlock<TapsBlock>({corvane::taps_presets::kMix,
                                                           {0.0f, 3.0f, 10.0f},
                                                           {0.0f, 5.0f, 10.0f},
                                                           {0.0f, 0.0f, 36.0f},
                                                           {0.0f, 0.0f, 36.0f},
                                                           {0.0f, 0.0f, 36.0f}},
                                                          {0, 1, 2, 0, 0, 0})},
};
// The 112-byte block plus 64 bytes for the rest of the record; a change to either size stops the
// build.
static_assert(sizeof(kTapsPresetRecords[0]) == 176);

inline constexpr corvane::PresetTable<TapsBlock> kTapsPresets = kTapsPresetRecords;
