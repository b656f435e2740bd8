// The limiter's parameter block: three triples (Ceiling, Volume, Release), 64 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"
#include "limiter_rows.h"

// Three triples with a pad axis each take 48 bytes and the four trailing fields 16. LimiterRow and
// kRowSetters rely on the same Ceiling, Volume, Release order.
struct LimiterBlock {
    corvane::ParamTriple ceiling;
    corvane::ParamTriple volume;
    corvane::ParamTriple release;
    // One axis per triple, in the triples' order.
    corvane::PadAxis padAxes[3];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kLimiterLayout = corvane::TripleBlockLayout(3);
CORVANE_CHECK_BLOCK_LAYOUT(LimiterBlock, kLimiterLayout, 64);

inline constexpr LimiterBlock kLimiterDefaults =
    corvane::DefaultBlock<LimiterBlock>(kLimiterRowTable);
