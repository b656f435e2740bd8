#include "broadener_presets.h"

namespace {

const corvane::PresetRecord<BroadenerBlock> kRecords[] = {
    {"(Default)", kBroadenerDefaults},
    {"[FP] Extra Width", {{0.0f, 0.6f, 1.0f}, {10.0f, 10.0f, 1000.0f}, {1, 2}, 0, 0, 200, 120}},
    {"[FP] Extreme Width", {{1.5f, 1.5f, 3.0f}, {0.0f, 10.0f, 1000.0f}, {1, 2}, 0, 0, 200, 120}},
    {"[FP] High End Spread",
     {{0.75f, 0.75f, 1.0f}, {1000.0f, 2000.0f, 6000.0f}, {1, 2}, 0, 0, 200, 120}},
    {"[FP] Mono", {{0.0f, 0.03f, 0.03f}, {1.0f, 100.0f, 100.0f}, {1, 2}, 0, 0, 200, 120}},
};
static_assert(sizeof(kRecords[0]) == 112);

}  // namespace

const corvane::PresetTable<BroadenerBlock> kBroadenerPresets = kRecords;
