// The pan's parameter block: three triples (pan, volume, and the spare one that has no page
// row), 64 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"
#include "pan_rows.h"

struct PanBlock {
    corvane::ParamTriple pan;
    corvane::ParamTriple volume;
    corvane::ParamTriple spare;
    corvane::PadAxis padAxes[3];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kPanLayout = corvane::TripleBlockLayout(3);
CORVANE_CHECK_BLOCK_LAYOUT(PanBlock, kPanLayout, 64);

// The spare triple starts where every preset holds it.
inline constexpr corvane::ParamTriple kPanSpare = kPanRowTable[2].defaults;

inline constexpr PanBlock kPanDefaults = corvane::DefaultBlock<PanBlock>(kPanRowTable);
