// The auto-pan's parameter block: three triples (Pan, LFOFreq, LFODepth), 64 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"
#include "rotator_rows.h"

// Fixes the memory layout of one auto-pan parameter set, in row order. With 16 bytes for each
// triple and its pad axis, and 16 for the trailing fields, it comes to 3 x 16 + 16 = 64.
struct RotatorBlock {
    corvane::ParamTriple pan;
    corvane::ParamTriple lfoFreq;
    corvane::ParamTriple lfoDepth;
    corvane::PadAxis padAxes[3];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kRotatorLayout = corvane::TripleBlockLayout(3);
CORVANE_CHECK_BLOCK_LAYOUT(RotatorBlock, kRotatorLayout, 64);

inline constexpr RotatorBlock kRotatorDefaults =
    corvane::DefaultBlock<RotatorBlock>(kRotatorRowTable);
