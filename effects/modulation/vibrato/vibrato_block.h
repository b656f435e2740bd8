// The vibrato's parameter block: two triples (Frequency, Depth), 48 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"
#include "vibrato_rows.h"

// The vibrato's settings as one flat block, with the same arrangement as the tremolo's: triples,
// pad axes, output levels, marker position. Its order has to agree with kVibratoLayout.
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
// Ties the struct to the layout at build time, so a field added to only one of them does not go
// unnoticed.
CORVANE_CHECK_BLOCK_LAYOUT(VibratoBlock, kVibratoLayout, 48);

inline constexpr VibratoBlock kVibratoDefaults =
    corvane::DefaultBlock<VibratoBlock>(kVibratoRowTable);
