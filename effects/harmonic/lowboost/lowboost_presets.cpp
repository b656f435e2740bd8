/*
 * Builds the bass maximizer's factory presets as constant data. A helper turns the values that
 * differ between presets into a full parameter block, the records pair those blocks with names,
 * and the exported table is made from the records.
 */
#include "lowboost_presets.h"

namespace {

using corvane::harmonic::kPresetPadX;
using corvane::harmonic::kPresetPadY;

// Rows (low, value, high): Compression, Harmonics, Crossover, Low Cut, Resonance; then the Mix
// value (its range is 0..100), the harmonic type and the level of both sides.
constexpr LowboostBlock Preset(corvane::ParamTriple compression, corvane::ParamTriple harmonics,
                               corvane::ParamTriple crossover, corvane::ParamTriple lowCut,
                               corvane::ParamTriple resonance, float mix, std::int32_t type,
                               float level) {
    // The template arguments are six rows and one choice word. Mix gets its fixed range here, and
    // the single level is passed twice, for left and right. A mix of 40, as the fraction 0.4,
    // gives WetGain min(1, 0.8) = 0.8 and DryGain min(1, 1.2) = 1.
    return corvane::harmonic::MakeArrayBlock<6, 1>(
        {{compression, harmonics, crossover, lowCut, resonance, {0.0f, mix, 100.0f}}}, {type},
        level, level, kPresetPadX, kPresetPadY);
}

// Each triple keeps low <= value <= high, inside the page's range for its row.
const corvane::PresetRecord<LowboostBlock> kRecords[] = {
    {"(Default)",
     Preset({0, 2, 5}, {0, 75, 100}, {40, 60, 120}, {5, 5, 100}, {0.5f, 0.7f, 1}, 40, 1, -1)},
    {"[FP] Ultra Low-End Punch",
     Preset({0, 1, 5}, {0, 100, 100}, {40, 48, 60}, {20, 40, 40}, {1, 1.6f, 2}, 40, 1, -2)},
    {"[FP] Cheap Multimedia Speakers",
     Preset({0, 0, 5}, {0, 100, 100}, {50, 100, 150}, {50, 80, 100}, {0.5f, 0.9f, 1}, 40, 2, -1)},
    {"[FP] Multimedia Speakers with Sub",
     Preset({0, 1, 10}, {0, 80, 100}, {40, 70, 100}, {5, 30, 80}, {0.5f, 0.9f, 2}, 35, 1, -1)},
    {"[FP] Low Rider",
     Preset({0, 1, 10}, {0, 100, 100}, {40, 70, 100}, {5, 40, 80}, {0.5f, 3.7f, 5}, 40, 2, -4)},
    {"[FP] Extreme Bass Enhancement",
     Preset({0, 3, 10}, {0, 120, 200}, {40, 80, 100}, {5, 5, 80}, {0.5f, 1, 1}, 45, 2, -3)},
    {"[FP] Moderate Bass Enhancement",
     Preset({0, 1, 10}, {0, 100, 100}, {40, 70, 100}, {5, 5, 80}, {0.5f, 1, 1}, 40, 1, -2)},
    {"[FP] Subtle Bass Enhancement",
     Preset({0, 0, 10}, {0, 80, 100}, {40, 70, 100}, {5, 5, 80}, {0.5f, 1, 1}, 35, 1, 0)},
};
// Stops the build if a change to the block or the record alters the size of a preset.
static_assert(sizeof(kRecords[0]) == 180);

}  // namespace

const corvane::PresetTable<LowboostBlock> kLowboostPresets = kRecords;
