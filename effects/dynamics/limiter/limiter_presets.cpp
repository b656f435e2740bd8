#include "limiter_presets.h"

namespace {

using corvane::PadAxis;
using corvane::ParamTriple;

// Every preset has both levels at 0 dB and the marker at 200, 120.
constexpr LimiterBlock Preset(ParamTriple ceiling, ParamTriple volume, ParamTriple release,
                              PadAxis ceilingAxis, PadAxis volumeAxis, PadAxis releaseAxis) {
    return {ceiling, volume, release, {ceilingAxis, volumeAxis, releaseAxis}, 0.0f, 0.0f, 200, 120};
}

constexpr ParamTriple kVolume = {-6, 0, 0};
constexpr ParamTriple kRelease = {5, 10, 25};

const corvane::PresetRecord<LimiterBlock> kRecords[] = {
    {"(Default)", Preset({-12, -10, -6}, kVolume, kRelease, 0, 0, 0)},
    // The Volume value 0 lies above its high bound -0.1; the preset stores it so.
    {"[FP] Maximize", Preset({-6, -3, 0.5f}, {-6, 0, -0.1f}, kRelease, 1, 0, 2)},
    {"[FP] Clip Protection", Preset({-1, -0.1f, -0.1f}, kVolume, {20, 50, 100}, 0, 1, 0)},
    {"[FP] To the wall", Preset({-12, -12, -6}, kVolume, kRelease, 0, 0, 1)},
    {"[FP] Pump", Preset({-20, -10, -3}, kVolume, {0, 10, 100}, 2, 0, 2)},
};
static_assert(sizeof(kRecords[0]) == 128);

}  // namespace

const corvane::PresetTable<LimiterBlock> kLimiterPresets = kRecords;
