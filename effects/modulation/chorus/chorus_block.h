// The chorus's parameter block: five triples (Frequency, Depth, Delay, Mix, Contour), 96 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"

struct ChorusBlock {
    corvane::ParamTriple frequency;
    corvane::ParamTriple depth;
    corvane::ParamTriple delay;
    corvane::ParamTriple mix;
    corvane::ParamTriple contour;
    corvane::PadAxis padAxes[5];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kChorusLayout = corvane::TripleBlockLayout(5);
static_assert(sizeof(ChorusBlock) == 96 && kChorusLayout.size == 96);
static_assert(offsetof(ChorusBlock, padAxes) == kChorusLayout.axis[0]);
static_assert(offsetof(ChorusBlock, outputLevelL) == kChorusLayout.levelL);
static_assert(offsetof(ChorusBlock, padY) == kChorusLayout.padY);

inline constexpr ChorusBlock kChorusDefaults = {{0.0f, 0.2f, 20.0f},
                                                {0.0f, 512.0f, 1024.0f},
                                                {0.0f, 33.0f, 100.0f},
                                                {0.0f, 50.0f, 100.0f},
                                                {0.0f, 5000.0f, 10000.0f},
                                                {0, 0, 0, 0, 0},
                                                0.0f,
                                                0.0f,
                                                200,
                                                120};
