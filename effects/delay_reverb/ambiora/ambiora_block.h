// The large reverb's parameter block, 120 bytes: the six values (PreDelay ms, Diffusion %,
// Brightness Hz, ReverbTime s, Early/Late %, MasterMix %), the room size and spread, the six low
// and the six high bounds, the two output levels, the six pad axes and the pad position.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"

struct AmbioraBlock {
    float value[6];
    std::int32_t roomSize;
    std::int32_t earlyReflectionSpread;
    float low[6];
    float high[6];
    float outputLevelL;
    float outputLevelR;
    corvane::PadAxis padAxes[6];
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kAmbioraLayout = corvane::ArrayBlockLayout(6, 2);
static_assert(sizeof(AmbioraBlock) == 120 && kAmbioraLayout.size == 120);
static_assert(offsetof(AmbioraBlock, roomSize) == kAmbioraLayout.firstWord);
static_assert(offsetof(AmbioraBlock, low) == kAmbioraLayout.low[0]);
static_assert(offsetof(AmbioraBlock, high) == kAmbioraLayout.high[0]);
static_assert(offsetof(AmbioraBlock, outputLevelL) == kAmbioraLayout.levelL);
static_assert(offsetof(AmbioraBlock, padAxes) == kAmbioraLayout.axis[0]);
static_assert(offsetof(AmbioraBlock, padY) == kAmbioraLayout.padY);

inline constexpr AmbioraBlock kAmbioraDefaults = {{25.0f, 100.0f, 10000.0f, 1.5f, 50.0f, 50.0f},
                                                  3,
                                                  4,
                                                  {0.0f, 0.0f, 2500.0f, 0.05f, 0.0f, 0.0f},
                                                  {100.0f, 100.0f, 20000.0f, 10.0f, 100.0f, 100.0f},
                                                  0.0f,
                                                  0.0f,
                                                  {0, 0, 0, 0, 0, 0},
                                                  200,
                                                  120};
