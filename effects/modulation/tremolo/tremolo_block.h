// The tremolo's parameter block: two triples (Rate, Depth), 48 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"
#include "tremolo_rows.h"

// The tremolo's settings as one flat block: the row triples first, then the pad axes, output
// levels and marker position. Code that goes by kTremoloLayout relies on this order, so the two
// must change together.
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
// The 48 bytes are 24 for two triples of three floats, 8 for the axes and 16 for the last four
// fields.
CORVANE_CHECK_BLOCK_LAYOUT(TremoloBlock, kTremoloLayout, 48);

inline constexpr TremoloBlock kTremoloDefaults =
    corvane::DefaultBlock<TremoloBlock>(kTremoloRowTable);
