// The phaser's parameter block: four triples (LFORate, Depth, BaseFreq, Feedback), 80 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"

struct PhaserBlock {
    corvane::ParamTriple lfoRate;
    corvane::ParamTriple depth;
    corvane::ParamTriple baseFreq;
    corvane::ParamTriple feedback;
    corvane::PadAxis padAxes[4];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kPhaserLayout = corvane::TripleBlockLayout(4);
static_assert(sizeof(PhaserBlock) == 80 && kPhaserLayout.size == 80);
static_assert(offsetof(PhaserBlock, padAxes) == kPhaserLayout.axis[0]);
static_assert(offsetof(PhaserBlock, outputLevelL) == kPhaserLayout.levelL);
static_assert(offsetof(PhaserBlock, padY) == kPhaserLayout.padY);

inline constexpr PhaserBlock kPhaserDefaults = {{0.0f, 1.0f, 20.0f},
                                                {0.1f, 5.0f, 10.0f},
                                                {100.0f, 100.0f, 10000.0f},
                                                {0.0f, 50.0f, 100.0f},
                                                {0, 0, 0, 0},
                                                0.0f,
                                                0.0f,
                                                200,
                                                120};
