// The flanger's parameter block: four triples (Frequency, Depth, Feedback, Mix), 80 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"

struct FlangerBlock {
    corvane::ParamTriple frequency;
    corvane::ParamTriple depth;
    corvane::ParamTriple feedback;
    corvane::ParamTriple mix;
    corvane::PadAxis padAxes[4];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kFlangerLayout = corvane::TripleBlockLayout(4);
static_assert(sizeof(FlangerBlock) == 80 && kFlangerLayout.size == 80);
static_assert(offsetof(FlangerBlock, padAxes) == kFlangerLayout.axis[0]);
static_assert(offsetof(FlangerBlock, outputLevelL) == kFlangerLayout.levelL);
static_assert(offsetof(FlangerBlock, padY) == kFlangerLayout.padY);

inline constexpr FlangerBlock kFlangerDefaults = {{0.0f, 2.0f, 20.0f},
                                                  {0.0f, 1024.0f, 1024.0f},
                                                  {0.0f, 50.0f, 100.0f},
                                                  {0.0f, 50.0f, 100.0f},
                                                  {0, 0, 0, 0},
                                                  0.0f,
                                                  0.0f,
                                                  200,
                                                  120};
