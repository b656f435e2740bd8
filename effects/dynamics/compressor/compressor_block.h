// The compressor's parameter block: five triples (Ratio, Threshold, Attack, Release, Gain),
// 96 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"
#include "compressor_rows.h"

// Each triple and its pad axis take 16 bytes together, so five pairs make 80 and the four trailing
// fields bring the block to 96. CompressorRow, kRowSetters and the preset arguments follow the
// same order as the triples.
struct CompressorBlock {
    corvane::ParamTriple ratio;
    corvane::ParamTriple threshold;
    corvane::ParamTriple attack;
    corvane::ParamTriple release;
    corvane::ParamTriple gain;
    corvane::PadAxis padAxes[5];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

// The 5 must match the number of triples in the struct.
inline constexpr corvane::BlockLayout kCompressorLayout = corvane::TripleBlockLayout(5);
CORVANE_CHECK_BLOCK_LAYOUT(CompressorBlock, kCompressorLayout, 96);

inline constexpr CompressorBlock kCompressorDefaults =
    corvane::DefaultBlock<CompressorBlock>(kCompressorRowTable);
