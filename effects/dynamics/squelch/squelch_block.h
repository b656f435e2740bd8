// The noise gate's parameter block: three triples (Threshold, Attack, Release), 64 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"

struct SquelchBlock {
    corvane::ParamTriple threshold;
    corvane::ParamTriple attack;
    corvane::ParamTriple release;
    corvane::PadAxis padAxes[3];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kSquelchLayout = corvane::TripleBlockLayout(3);
static_assert(sizeof(SquelchBlock) == 64 && kSquelchLayout.size == 64);
static_assert(offsetof(SquelchBlock, padAxes) == kSquelchLayout.axis[0]);
static_assert(offsetof(SquelchBlock, outputLevelL) == kSquelchLayout.levelL);
static_assert(offsetof(SquelchBlock, padY) == kSquelchLayout.padY);

inline constexpr SquelchBlock kSquelchDefaults = {{-96.0f, -96.0f, 0.0f},
                                                  {0.0f, 10.0f, 1000.0f},
                                                  {0.0f, 20.0f, 1000.0f},
                                                  {0, 0, 0},
                                                  0.0f,
                                                  0.0f,
                                                  200,
                                                  120};
