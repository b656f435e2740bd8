// The echo's factory presets.
#pragma once

#include "echo_block.h"
#include "framework/param_block.h"
#include "framework/preset_record.h"

// "(Default)" reuses the row defaults and follows them when they change; the others spell out low
// bound, value and high bound for delay, mix and feedback. "[FP] 120 BPM 1" starts at the bottom
// of its range, 120 within 120 to 130 ms.
inline constexpr corvane::PresetRecord<EchoBlock> kEchoPresetRecords[] = {
    {"(Default)", kEchoDefaults},
    {"[FP] 120 BPM 1",
     corvane::FactoryBlock<EchoBlock>(
         {{120.0f, 120.0f, 130.0f}, {0.0f, 50.0f, 100.0f}, {0.0f, 50.0f, 100.0f}}, {1, 0, 2})},
    {"[FP] 120 BPM 2",
     corvane::FactoryBlock<EchoBlock>(
         {{372.0f, 372.0f, 382.0f}, {0.0f, 50.0f, 100.0f}, {0.0f, 50.0f, 100.0f}}, {1, 0, 2})},
    {"[FP] 120 BPM 3",
     corvane::FactoryBlock<EchoBlock>(
         {{255.0f, 255.0f, 266.0f}, {0.0f, 50.0f, 100.0f}, {0.0f, 0.0f, 100.0f}}, {1, 0, 2})},
    {"[FP] Comb Filter",
     corvane::FactoryBlock<EchoBlock>(
         {{0.0f, 10.0f, 25.0f}, {0.0f, 50.0f, 100.0f}, {0.0f, 50.0f, 100.0f}}, {1, 0, 2})},
};
// The 64-byte block leaves 64 bytes for the rest of the record.
static_assert(sizeof(kEchoPresetRecords[0]) == 128);

inline constexpr corvane::PresetTable<EchoBlock> kEchoPresets = kEchoPresetRecords;
