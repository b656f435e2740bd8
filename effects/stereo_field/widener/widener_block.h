// The quasi-stereo widener's parameter block: three rows (depth, delay, low cut), 64 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"
#include "widener_rows.h"

// EffectFilter saves this struct as raw bytes, so moving or resizing a field changes the saved
// format. The 64 bytes are three 12-byte triples, three 4-byte axes and four 4-byte words.
struct WidenerBlock {
    corvane::ParamTriple depth;
    corvane::ParamTriple delay;
    corvane::ParamTriple lowCut;
    corvane::PadAxis padAxes[3];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kWidenerLayout = corvane::TripleBlockLayout(3);
CORVANE_CHECK_BLOCK_LAYOUT(WidenerBlock, kWidenerLayout, 64);

inline constexpr WidenerBlock kWidenerDefaults =
    corvane::DefaultBlock<WidenerBlock>(kWidenerRowTable);
