// The mid/side matrix's parameter block: three rows (centre angle, side volume, smoothing), 72
// bytes, with the two swap flags between the pad axes and the output levels.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"
#include "sumdiff_rows.h"

struct SumDiffBlock {
    corvane::ParamTriple centerPos;
    corvane::ParamTriple sideVolume;
    corvane::ParamTriple smoothing;
    corvane::PadAxis padAxes[3];
    std::int32_t inputSwap;
    std::int32_t outputSwap;
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kSumDiffLayout = corvane::TripleBlockLayout(3, 2);
static_assert(offsetof(SumDiffBlock, inputSwap) == 48 && offsetof(SumDiffBlock, outputSwap) == 52);
CORVANE_CHECK_BLOCK_LAYOUT(SumDiffBlock, kSumDiffLayout, 72);

inline constexpr SumDiffBlock kSumDiffDefaults =
    corvane::DefaultBlock<SumDiffBlock>(kSumDiffRowTable);
