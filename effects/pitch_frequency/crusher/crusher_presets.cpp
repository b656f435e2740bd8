#include "crusher_presets.h"

namespace {

const corvane::PresetRecord<CrusherBlock> kRecords[] = {
    {"(Default)", {{1.0f, 8.0f, 16.0f}, {100.0f, 12000.0f, 32000.0f}, {0, 0}, 0, 0, 200, 120}},
    {"[FP] Drum Devistation",
     {{1.0f, 2.0f, 4.0f}, {3200.0f, 9600.0f, 9600.0f}, {1, 2}, 0, 0, 200, 120}},
    {"[FP] Lo Fi Vocals",
     {{4.0f, 6.0f, 8.0f}, {8000.0f, 12800.0f, 32000.0f}, {1, 2}, 0, 0, 200, 120}},
    {"[FP] Morse Code", {{1.0f, 1.0f, 2.0f}, {32.0f, 32.0f, 640.0f}, {1, 2}, 0, 0, 120, 60}},
    {"[FP] Static", {{4.0f, 4.0f, 8.0f}, {12800.0f, 12800.0f, 19200.0f}, {1, 2}, 0, 0, 120, 60}},
};
static_assert(sizeof(kRecords[0]) == 112);

}  // namespace

const corvane::PresetTable<CrusherBlock> kCrusherPresets = kRecords;
