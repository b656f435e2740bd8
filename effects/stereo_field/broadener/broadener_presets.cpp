/*
 * Holds the broadener's factory presets, each a name with a ready-filled parameter block, and
 * publishes them as one table.
 */
#include "broadener_presets.h"

namespace {

// Triples run low, value, high: Extra Width starts the side level at 0.6 within 0 to 1.
constexpr BroadenerBlock PadDriven(corvane::ParamTriple sLevel, corvane::ParamTriple lowCut) {
    return corvane::FactoryBlock<BroadenerBlock>({sLevel, lowCut}, {1, 2});
}

const corvane::PresetRecord<BroadenerBlock> kRecords[] = {
    {"(Default)", kBroadenerDefaults},
    {"[FP] Extra Width", PadDriven({0.0f, 0.6f, 1.0f}, {10.0f, 10.0f, 1000.0f})},
    {"[FP] Extreme Width", PadDriven({1.5f, 1.5f, 3.0f}, {0.0f, 10.0f, 1000.0f})},
    {"[FP] High End Spread", PadDriven({0.75f, 0.75f, 1.0f}, {1000.0f, 2000.0f, 6000.0f})},
    {"[FP] Mono", PadDriven({0.0f, 0.03f, 0.03f}, {1.0f, 100.0f, 100.0f})},
};
static_assert(sizeof(kRecords[0]) == 112);

}  // namespace

const corvane::PresetTable<BroadenerBlock> kBroadenerPresets = kRecords;
