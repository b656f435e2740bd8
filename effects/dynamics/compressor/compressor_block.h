// The compressor's parameter block: five triples (Ratio, Threshold, Attack, Release, Gain),
// 96 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"

struct CompressorBlock {
    corvane::ParamTriple ratio;
    corvane::ParamTriple threshold;
    corvane::ParamTriple attack;
    corvane::ParamTriple release;
    corvane::ParamTriple gain;
    corvane::PadAxis padAxes[5];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kCompressorLayout = corvane::TripleBlockLayout(5);
static_assert(sizeof(CompressorBlock) == 96 && kCompressorLayout.size == 96);
static_assert(offsetof(CompressorBlock, padAxes) == kCompressorLayout.axis[0]);
static_assert(offsetof(CompressorBlock, outputLevelL) == kCompressorLayout.levelL);
static_assert(offsetof(CompressorBlock, padY) == kCompressorLayout.padY);

inline constexpr CompressorBlock kCompressorDefaults = {{1.0f, 20.0f, 100.0f},
                                                        {-36.0f, -10.0f, 0.0f},
                                                        {0.0f, 10.0f, 1000.0f},
                                                        {0.0f, 10.0f, 1000.0f},
                                                        {0.0f, 0.0f, 36.0f},
                                                        {0, 0, 0, 0, 0},
                                                        0.0f,
                                                        0.0f,
                                                        200,
                                                        120};
