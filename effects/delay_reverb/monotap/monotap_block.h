// The single delay's parameter block, 64 bytes: Delay ms, Mix %, and Spare, a third triple that
// is stored, saved and preset but drives nothing and has no row on the page.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"

struct MonotapBlock {
    corvane::ParamTriple delay;
    corvane::ParamTriple mix;
    corvane::ParamTriple spare;
    corvane::PadAxis padAxes[3];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kMonotapLayout = corvane::TripleBlockLayout(3);
static_assert(sizeof(MonotapBlock) == 64 && kMonotapLayout.size == 64);
static_assert(offsetof(MonotapBlock, padAxes) == kMonotapLayout.axis[0]);
static_assert(offsetof(MonotapBlock, padY) == kMonotapLayout.padY);

inline constexpr MonotapBlock kMonotapDefaults = {{0.0f, 500.0f, 4000.0f},
                                                  {0.0f, 50.0f, 100.0f},
                                                  {0.0f, 30.0f, 100.0f},
                                                  {0, 0, 0},
                                                  0.0f,
                                                  0.0f,
                                                  200,
                                                  120};
