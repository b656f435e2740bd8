#include "tremolo_presets.h"

namespace {

const corvane::PresetRecord<TremoloBlock> kRecords[] = {
    {"(Default)", {{0.0f, 2.0f, 20.0f}, {0.0f, 40.0f, 100.0f}, {0, 0}, 0.0f, 0.0f, 200, 120}},
    {"[FP] Inverse Tremolo",
     {{0.0f, 2.0f, 10.0f}, {75.0f, 140.0f, 200.0f}, {1, 2}, 0.0f, 0.0f, 200, 120}},
    {"[FP] Slow Swells",
     {{0.0f, 0.2f, 1.0f}, {75.0f, 100.0f, 100.0f}, {1, 2}, 0.0f, 0.0f, 200, 120}},
    {"[FP] Standard", {{0.0f, 4.0f, 20.0f}, {0.0f, 100.0f, 100.0f}, {1, 2}, 0.0f, 0.0f, 200, 120}},
    {"[FP] Tremolo Ringer",
     {{100.0f, 400.0f, 1000.0f}, {0.0f, 100.0f, 100.0f}, {1, 2}, 0.0f, 0.0f, 200, 120}},
};
static_assert(sizeof(kRecords[0]) == 112);

}  // namespace

const corvane::PresetTable<TremoloBlock> kTremoloPresets = kRecords;
