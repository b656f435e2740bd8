#include "vibrato_presets.h"

namespace {

// Every record gives Frequency to the pad's X axis and Depth to its Y axis, the marker at
// (120, 60).
constexpr VibratoBlock Record(corvane::ParamTriple frequency, corvane::ParamTriple depth) {
    VibratoBlock block = corvane::FactoryBlock<VibratoBlock>({frequency, depth}, {1, 2});
    block.padX = 120;
    block.padY = 60;
    return block;
}

const corvane::PresetRecord<VibratoBlock> kRecords[] = {
    {"(Default)", Record({0.0f, 2.0f, 20.0f}, {0.0f, 40.0f, 100.0f})},
    {"[FP] Extreme", Record({0.0f, 1.0f, 10.0f}, {0.0f, 100.0f, 100.0f})},
    {"[FP] Slightly Warped", Record({0.0f, 1.0f, 4.0f}, {0.0f, 5.0f, 10.0f})},
    {"[FP] Super Slow", Record({0.0f, 0.07f, 1.0f}, {0.0f, 100.0f, 100.0f})},
    {"[FP] Vibrato Ringer", Record({100.0f, 200.0f, 500.0f}, {0.0f, 100.0f, 100.0f})},
};
static_assert(sizeof(kRecords[0]) == 112);

}  // namespace

const corvane::PresetTable<VibratoBlock> kVibratoPresets = kRecords;
