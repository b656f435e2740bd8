// The broadener's parameter block: two rows (side level, low cut), 48 bytes.
#pragma once

#include <cstddef>

#include "framework/param_block.h"
#include "broadener_rows.h"

// Two 12-byte triples, two 4-byte axes and four 4-byte fields make the 48 bytes checked below.
// Member order is the stored layout, so a new or moved field breaks it.
struct BroadenerBlock {
    corvane::ParamTriple sLevel;
    corvane::ParamTriple lowCut;
    corvane::PadAxis padAxes[2];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kBroadenerLayout = corvane::TripleBlockLayout(2);
CORVANE_CHECK_BLOCK_LAYOUT(BroadenerBlock, kBroadenerLayout, 48);

inline constexpr BroadenerBlock kBroadenerDefaults =
    corvane::DefaultBlock<BroadenerBlock>(kBroadenerRowTable);
