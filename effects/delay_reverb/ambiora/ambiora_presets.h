// The large reverb's factory presets. Every preset has Diffusion, Early/Late and MasterMix
// bounded by 0 and 100, Brightness by 2500 and 20000, PreDelay from 0, levels of 0 dB, no pad
// axes and the pad at (120, 60).
#pragma once

#include "ambiora_block.h"
#include "framework/preset_record.h"

namespace corvane::ambiora {

// The records below fill these fields by position, so the declaration order is the column order of
// the preset table, and a field inserted in the middle would shift every later number. ReverbTime
// is given as low, value, high: "(Default)" reads 0.05, 1.5, 10, then 30 for Early/Late, 50 for
// MasterMix, room 7, spread 7 and a PreDelay high of 100. That high is a column of its own because
// "[FP] Slap-Back" has a PreDelay of 250, beyond the 100 of the other presets, and raises it to
// 500.
struct PresetValues {
    float preDelay, diffusion, brightness;
    float reverbTimeLow, reverbTime, reverbTimeHigh;
    float earlyLate, masterMix;
    int room, spread;
    float preDelayHigh;
};

// The result is filled by position as well, so this list must follow the member order of
// AmbioraBlock. Within the three six-element lists the index is the row: element 3 is ReverbTime,
// the one row whose low and high both come from the preset.
constexpr AmbioraBlock PresetBlock(PresetValues v) {
    return {{v.preDelay, v.diffusion, v.brightness, v.reverbTime, v.earlyLate, v.masterMix},
            v.room,
            v.spread,
            {0.0f, 0.0f, 2500.0f, v.reverbTimeLow, 0.0f, 0.0f},
            {v.preDelayHigh, 100.0f, 20000.0f, v.reverbTimeHigh, 100.0f, 100.0f},
            0.0f,
            0.0f,
            {0, 0, 0, 0, 0, 0},
            120,
            60};
}

}  // namespace corvane::ambiora

// clang-format off
inline constexpr corvane::PresetRecord<AmbioraBlock> kAmbioraPresetRecords[] = {
    {"(Default)",            corvane::ambiora::PresetBlock({30, 100, 7000, 0.05f, 1.5f, 10, 30, 50, 7, 7, 100})},
    {"[FP] Ambience 1",      corvane::ambiora::PresetBlock({10, 35, 10000, 0.05f, 0.31f, 1, 30, 40, 2, 3, 100})},
    {"[FP] Ambience 2",      corvane::ambiora::PresetBlock({8, 30, 10000, 0.05f, 0.23f, 1, 30, 40, 2, 2, 100})},
    {"[FP] Bright Hall",     corvane::ambiora::PresetBlock({30, 100, 11000, 0.5f, 1.72f, 5, 45, 30, 7, 8, 100})},
    {"[FP] Warm Hall",       corvane::ambiora::PresetBlock({30, 100, 7000, 0.5f, 1.7f, 5, 50, 35, 8, 9, 100})},
    {"[FP] Chamber",         corvane::ambiora::PresetBlock({25, 100, 8000, 0.5f, 1.27f, 5, 40, 40, 5, 6, 100})},
    {"[FP] Drum Hall",       corvane::ambiora::PresetBlock({20, 100, 9000, 0.5f, 1.31f, 5, 38, 42, 8, 5, 100})},
    {"[FP] Drum Room",       corvane::ambiora::PresetBlock({15, 100, 10000, 0.5f, 0.91f, 5, 40, 42, 5, 5, 100})},
    {"[FP] Plate Wanna-Be",  corvane::ambiora::PresetBlock({30, 100, 13000, 0.5f, 1.91f, 10, 70, 20, 3, 3, 100})},
    {"[FP] Public Restroom", corvane::ambiora::PresetBlock({20, 0, 9000, 0.2f, 1.25f, 10, 56, 35, 1, 1, 100})},
    {"[FP] Slap-Back",       corvane::ambiora::PresetBlock({250, 50, 10000, 0.05f, 0.33f, 1, 50, 40, 3, 3, 500})},
    {"[FP] State Capitol",   corvane::ambiora::PresetBlock({40, 100, 9000, 0.5f, 3.36f, 10, 60, 30, 10, 10, 100})},
    {"[FP] Voice Over 1",    corvane::ambiora::PresetBlock({5, 15, 10000, 0.05f, 0.12f, 1, 30, 35, 1, 1, 100})},
    {"[FP] Voice Over 2",    corvane::ambiora::PresetBlock({8, 20, 10000, 0.05f, 0.07f, 1, 40, 35, 1, 2, 100})},
    {"[FP] Wash",            corvane::ambiora::PresetBlock({50, 100, 8000, 0.5f, 50, 50, 50, 10, 10, 10, 100})},
};
// clang-format on
static_assert(sizeof(kAmbioraPresetRecords[0]) == 184);
// Adding or removing a preset stops the build until this count is changed with it.
static_assert(std::size(kAmbioraPresetRecords) == 15);

inline constexpr corvane::PresetTable<AmbioraBlock> kAmbioraPresets = kAmbioraPresetRecords;
