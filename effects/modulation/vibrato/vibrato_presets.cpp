#include "vibrato_presets.h"

namespace {

const corvane::PresetRecord<VibratoBlock> kRecords[] = {
    {"(Default)", {{0.0f, 2.0f, 20.0f}, {0.0f, 40.0f, 100.0f}, {1, 2}, 0.0f, 0.0f, 120, 60}},
    {"[FP] Extreme", {{0.0f, 1.0f, 10.0f}, {0.0f, 100.0f, 100.0f}, {1, 2}, 0.0f, 0.0f, 120, 60}},
    {"[FP] Slightly Warped",
     {{0.0f, 1.0f, 4.0f}, {0.0f, 5.0f, 10.0f}, {1, 2}, 0.0f, 0.0f, 120, 60}},
    {"[FP] Super Slow", {{0.0f, 0.07f, 1.0f}, {0.0f, 100.0f, 100.0f}, {1, 2}, 0.0f, 0.0f, 120, 60}},
    {"[FP] Vibrato Ringer",
     {{100.0f, 200.0f, 500.0f}, {0.0f, 100.0f, 100.0f}, {1, 2}, 0.0f, 0.0f, 120, 60}},
};
static_assert(sizeof(kRecords[0]) == 112);

}  // namespace

const corvane::PresetTable<VibratoBlock> kVibratoPresets = kRecords;
