// The phaser's parameter block: four triples (LFORate, Depth, BaseFreq, Feedback), 80 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"
#include "phaser_rows.h"

// Fixes the memory layout of one phaser parameter set, with the triples and pad axes in row order.
// Each parameter takes 16 bytes, a triple plus its axis, and the four trailing fields 16 more: 4 x
// 16 + 16 = 80.
struct PhaserBlock {
    corvane::ParamTriple lfoRate;
    corvane::ParamTriple depth;
    corvane::ParamTriple baseFreq;
    corvane::ParamTriple feedback;
    corvane::PadAxis padAxes[4];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kPhaserLayout = corvane::TripleBlockLayout(4);
CORVANE_CHECK_BLOCK_LAYOUT(PhaserBlock, kPhaserLayout, 80);

inline constexpr PhaserBlock kPhaserDefaults = corvane::DefaultBlock<PhaserBlock>(kPhaserRowTable);
