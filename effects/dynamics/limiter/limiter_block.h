// The limiter's parameter block: three triples (Ceiling, Volume, Release), 64 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"

struct LimiterBlock {
    corvane::ParamTriple ceiling;
    corvane::ParamTriple volume;
    corvane::ParamTriple release;
    corvane::PadAxis padAxes[3];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kLimiterLayout = corvane::TripleBlockLayout(3);
static_assert(sizeof(LimiterBlock) == 64 && kLimiterLayout.size == 64);
static_assert(offsetof(LimiterBlock, padAxes) == kLimiterLayout.axis[0]);
static_assert(offsetof(LimiterBlock, outputLevelL) == kLimiterLayout.levelL);
static_assert(offsetof(LimiterBlock, padY) == kLimiterLayout.padY);

inline constexpr LimiterBlock kLimiterDefaults = {{-96.0f, 0.0f, 0.0f},
                                                  {-96.0f, 0.0f, 0.0f},
                                                  {0.0f, 10.0f, 1000.0f},
                                                  {0, 0, 0},
                                                  0.0f,
                                                  0.0f,
                                                  200,
                                                  120};
