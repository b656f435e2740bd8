// The single delay's parameter block, 64 bytes: Delay ms, Mix %, and Spare, a third triple that
// is stored, saved and preset but drives nothing and has no row on the page.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"
#include "monotap_rows.h"

struct MonotapBlock {
    corvane::ParamTriple delay;
    corvane::ParamTriple mix;
    corvane::ParamTriple spare;
    corvane::PadAxis padAxes[3];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kMonotapLayout = corvane::TripleBlockLayout(3);
CORVANE_CHECK_BLOCK_LAYOUT(MonotapBlock, kMonotapLayout, 64);

inline constexpr MonotapBlock kMonotapDefaults =
    corvane::DefaultBlock<MonotapBlock>(kMonotapRowTable);
