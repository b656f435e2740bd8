// The tremolo's parameter block: two triples (Rate, Depth), 48 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"

struct TremoloBlock {
    corvane::ParamTriple rate;
    corvane::ParamTriple depth;
    corvane::PadAxis padAxes[2];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kTremoloLayout = corvane::TripleBlockLayout(2);
static_assert(sizeof(TremoloBlock) == 48 && kTremoloLayout.size == 48);
static_assert(offsetof(TremoloBlock, padAxes) == kTremoloLayout.axis[0]);
static_assert(offsetof(TremoloBlock, outputLevelL) == kTremoloLayout.levelL);
static_assert(offsetof(TremoloBlock, padY) == kTremoloLayout.padY);

inline constexpr TremoloBlock kTremoloDefaults = {
    {0.0f, 2.0f, 20.0f}, {0.0f, 40.0f, 100.0f}, {0, 0}, 0.0f, 0.0f, 200, 120};
