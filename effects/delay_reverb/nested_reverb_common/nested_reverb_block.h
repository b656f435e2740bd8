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
static_assert(sizeof(NestedReverbBlock) == 80 && kNestedReverbLayout.size == 80);
static_assert(offsetof(NestedReverbBlock, padAxes) == kNestedReverbLayout.axis[0]);
static_assert(offsetof(NestedReverbBlock, padY) == kNestedReverbLayout.padY);
