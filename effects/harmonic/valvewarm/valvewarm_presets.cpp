#include "valvewarm_presets.h"

namespace {

using corvane::harmonic::kPresetPadX;
using corvane::harmonic::kPresetPadY;

// The Warmth value (its range is 0..100), the Gain row (low, value, high), the saturation type
// and the level of both sides; every preset runs at "Good".
constexpr ValvewarmBlock Preset(float warmth, corvane::ParamTriple gain, std::int32_t type,
                                float level) {
    return corvane::harmonic::MakeArrayBlock<2, 2>({{{0.0f, warmth, 100.0f}, gain}}, {type, 1},
                                                   level, level, kPresetPadX, kPresetPadY);
}

const corvane::PresetRecord<ValvewarmBlock> kRecords[] = {
    {"(Default)", Preset(80, {0, 6, 12}, 3, 0)},
    {"[FP] Smooth Tube", Preset(100, {0, 7, 12}, 2, -1)},
    {"[FP] Warm Tape", Preset(90, {0, 9, 15}, 4, -1)},
    {"[FP] Saturated Tube", Preset(95, {0, 12, 20}, 1, -0.5f)},
    {"[FP] Saturated Tape", Preset(90, {0, 14, 20}, 3, 0)},
    {"[FP] Subtle Warmth", Preset(60, {-6, 0, 6}, 3, 4)},
    {"[FP] Don't Say I Didn't Warn You", Preset(50, {0, 40, 50}, 3, -6)},
};
static_assert(sizeof(kRecords[0]) == 120);

}  // namespace

const corvane::PresetTable<ValvewarmBlock> kValvewarmPresets = kRecords;
