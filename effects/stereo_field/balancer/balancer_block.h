// The stereo balance's parameter block: two rows (the right and the left gain), 48 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"
#include "balancer_rows.h"

struct BalancerBlock {
    corvane::ParamTriple rMinusLGain;
    corvane::ParamTriple rPlusLGain;
    corvane::PadAxis padAxes[2];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kBalancerLayout = corvane::TripleBlockLayout(2);
CORVANE_CHECK_BLOCK_LAYOUT(BalancerBlock, kBalancerLayout, 48);

inline constexpr BalancerBlock kBalancerDefaults =
    corvane::DefaultBlock<BalancerBlock>(kBalancerRowTable);
