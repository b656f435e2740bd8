// The single delay's factory presets.
#pragma once

#include "framework/param_block.h"
#include "framework/preset_record.h"
#include "monotap_block.h"

// Triples read low bound, value, high bound for delay, mix and spare. The spelled-out records all
// set the spare to 30, which alters no sound because its setter in MonotapDsp::kRowSetters is
// null; it still has to be there to fill the block.
inline constexpr corvane::PresetRecord<MonotapBlock> kMonotapPresetRecords[] = {
    {"(Default)", kMonotapDefaults},
    {"[FP] 120 BPM 1",
     corvane::FactoryBlock<MonotapBlock>(
         {{120.0f, 120.0f, 130.0f}, {0.0f, 50.0f, 100.0f}, {0.0f, 30.0f, 100.0f}}, {1, 2, 0})},
    {"[FP] 120 BPM 2",
     corvane::FactoryBlock<MonotapBlock>(
         {{255.0f, 255.0f, 256.0f}, {0.0f, 50.0f, 100.0f}, {0.0f, 30.0f, 100.0f}}, {1, 2, 0})},
    {"[FP] Comb",
     corvane::FactoryBlock<MonotapBlock>(
         {{0.0f, 5.0f, 20.0f}, {0.0f, 50.0f, 100.0f}, {0.0f, 30.0f, 100.0f}}, {1, 2, 0})},
    {"[FP] Tight Slapback",
     corvane::FactoryBlock<MonotapBlock>(
         {{0.0f, 100.0f, 500.0f}, {0.0f, 50.0f, 100.0f}, {0.0f, 30.0f, 100.0f}}, {1, 2, 0})},
};
// Half of the 128 bytes is the 64-byte block, so a field added there stops the build here too.
static_assert(sizeof(kMonotapPresetRecords[0]) == 128);

inline constexpr corvane::PresetTable<MonotapBlock> kMonotapPresets = kMonotapPresetRecords;
