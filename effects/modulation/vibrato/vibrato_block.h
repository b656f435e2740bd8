// The vibrato's parameter block: two triples (Frequency, Depth), 48 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"

struct VibratoBlock {
    corvane::ParamTriple frequency;
    corvane::ParamTriple depth;
    corvane::PadAxis padAxes[2];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kVibratoLayout = corvane::TripleBlockLayout(2);
static_assert(sizeof(VibratoBlock) == 48 && kVibratoLayout.size == 48);
static_assert(offsetof(VibratoBlock, padAxes) == kVibratoLayout.axis[0]);
static_assert(offsetof(VibratoBlock, outputLevelL) == kVibratoLayout.levelL);
static_assert(offsetof(VibratoBlock, padY) == kVibratoLayout.padY);

inline constexpr VibratoBlock kVibratoDefaults = {
    {0.0f, 1.0f, 20.0f}, {0.0f, 40.0f, 100.0f}, {0, 0}, 0.0f, 0.0f, 200, 120};
