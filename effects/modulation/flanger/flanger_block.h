// The flanger's parameter block: four triples (Frequency, Depth, Feedback, Mix), 80 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"
#include "flanger_rows.h"

// Laid out like the chorus's block with one row fewer: 4 triples of 12 bytes, 4 pad axes of 4,
// then 16 bytes of levels and pad position, 48 + 16 + 16 = 80.
struct FlangerBlock {
    corvane::ParamTriple frequency;
    corvane::ParamTriple depth;
    corvane::ParamTriple feedback;
    corvane::ParamTriple mix;
    corvane::PadAxis padAxes[4];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

// The count has to equal the number of triples above.
inline constexpr corvane::BlockLayout kFlangerLayout = corvane::TripleBlockLayout(4);
CORVANE_CHECK_BLOCK_LAYOUT(FlangerBlock, kFlangerLayout, 80);

inline constexpr FlangerBlock kFlangerDefaults =
    corvane::DefaultBlock<FlangerBlock>(kFlangerRowTable);
