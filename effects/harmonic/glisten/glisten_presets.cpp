/*
 * Builds the exciter's factory presets as complete parameter blocks and exposes them as one table.
 */
#include "glisten_presets.h"

namespace {

using corvane::harmonic::kPresetPadX;
using corvane::harmonic::kPresetPadY;

// Rows (low, value, high): Harmonics, Dynamics, Crossover, Spectral Mix; then the harmonic type,
// the quality level and the levels.
constexpr GlistenBlock Preset(corvane::ParamTriple harmonics, corvane::ParamTriple dynamics,
                              corvane::ParamTriple crossover, corvane::ParamTriple mix,
                              std::int32_t type, std::int32_t quality, float level) {
    // The one level fills both level fields, so a preset cannot set the channels apart.
    return corvane::harmonic::MakeArrayBlock<4, 2>({{harmonics, dynamics, crossover, mix}},
                                                   {type, quality}, level, level, kPresetPadX,
                                                   kPresetPadY);
}

// A triple's outer values bound that preset's own range: Sizzle raises the high of Harmonics to
// 200 to hold its 150, where the other presets stop at 100.
const corvane::PresetRecord<GlistenBlock> kRecords[] = {
    {"(Default)", Preset({0, 70, 100}, {0, 70, 100}, {1000, 2500, 3000}, {-6, -1, 6}, 2, 1, 0)},
    {"[FP] Ultra High-End Sparkle",
     Preset({0, 100, 100}, {0, 30, 100}, {4000, 6500, 10000}, {-9, -4, 9}, 1, 1, 0)},
    {"[FP] Sizzle", Preset({0, 150, 200}, {0, 25, 100}, {1000, 2000, 4000}, {-6, -2, 6}, 2, 1, -2)},
    {"[FP] Air", Preset({0, 70, 100}, {0, 60, 100}, {1000, 3300, 5000}, {-6, -2, 6}, 1, 1, -1)},
    {"[FP] Subtle High-End Boost",
     Preset({0, 30, 100}, {0, 70, 100}, {1000, 2700, 5000}, {-6, -3, 0}, 1, 1, 0)},
};
// The 88-byte block leaves 64 bytes of each record for the rest, the name included.
static_assert(sizeof(kRecords[0]) == 152);

}  // namespace

// The extern declaration in the header gives this const table external linkage, which
// GlistenTraits needs to refer to it.
const corvane::PresetTable<GlistenBlock> kGlistenPresets = kRecords;
