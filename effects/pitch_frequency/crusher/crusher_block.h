// The reducer's parameter block: two rows (BitDepth, Rate), 48 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"

struct CrusherBlock {
    corvane::ParamTriple bitDepth;
    corvane::ParamTriple rate;
    corvane::PadAxis padAxes[2];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kCrusherLayout = corvane::TripleBlockLayout(2);
static_assert(sizeof(CrusherBlock) == 48 && kCrusherLayout.size == 48);
static_assert(offsetof(CrusherBlock, padAxes) == kCrusherLayout.axis[0]);
static_assert(offsetof(CrusherBlock, outputLevelL) == kCrusherLayout.levelL);
static_assert(offsetof(CrusherBlock, padY) == kCrusherLayout.padY);

// The constructor's block (the processing itself starts at 4 bits and a hold of 10).
inline constexpr CrusherBlock kCrusherDefaults = {
    {1.0f, 8.0f, 16.0f}, {100.0f, 8000.0f, 32000.0f}, {0, 0}, 0.0f, 0.0f, 200, 120};
