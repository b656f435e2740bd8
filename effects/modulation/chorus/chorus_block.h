// The chorus's parameter block: five triples (Frequency, Depth, Delay, Mix, Contour), 96 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"
#include "chorus_rows.h"

// The size adds up as 5 triples of 12 bytes, 5 pad axes of 4, two levels and two pad positions: 60
// + 20 + 8 + 8 = 96. The triples stand in row order.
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
CORVANE_CHECK_BLOCK_LAYOUT(ChorusBlock, kChorusLayout, 96);

// Built from the row table, so editing CORVANE_CHORUS_ROWS changes these defaults; the "(Default)"
// preset keeps numbers of its own.
inline constexpr ChorusBlock kChorusDefaults = corvane::DefaultBlock<ChorusBlock>(kChorusRowTable);
