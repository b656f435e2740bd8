// The noise gate's parameter block: three triples (Threshold, Attack, Release), 64 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"
#include "squelch_rows.h"

// Member order is the layout: three triples of 12 bytes, three 4-byte axes, two levels and two
// marker coordinates give 36 + 12 + 8 + 8 = 64.
struct SquelchBlock {
    corvane::ParamTriple threshold;
    corvane::ParamTriple attack;
    corvane::ParamTriple release;
    corvane::PadAxis padAxes[3];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kSquelchLayout = corvane::TripleBlockLayout(3);
CORVANE_CHECK_BLOCK_LAYOUT(SquelchBlock, kSquelchLayout, 64);

// Threshold starts at -96 dB here, whereas the "(Default)" preset has -60.
inline constexpr SquelchBlock kSquelchDefaults =
    corvane::DefaultBlock<SquelchBlock>(kSquelchRowTable);
