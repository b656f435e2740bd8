// The parameter block the hall and room reverbs share: four rows (Diffusion, Brightness,
// Feedback, Mix, all %), 80 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"

struct NestedReverbBlock {
    corvane::ParamTriple diffusion;
    corvane::ParamTriple brightness;
    corvane::ParamTriple feedback;
    corvane::ParamTriple mix;
    corvane::PadAxis padAxes[4];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kNestedReverbLayout = corvane::TripleBlockLayout(4);
CORVANE_CHECK_BLOCK_LAYOUT(NestedReverbBlock, kNestedReverbLayout, 80);
