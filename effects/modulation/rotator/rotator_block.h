// The auto-pan's parameter block: three triples (Pan, LFOFreq, LFODepth), 64 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"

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
static_assert(sizeof(RotatorBlock) == 64 && kRotatorLayout.size == 64);
static_assert(offsetof(RotatorBlock, padAxes) == kRotatorLayout.axis[0]);
static_assert(offsetof(RotatorBlock, outputLevelL) == kRotatorLayout.levelL);
static_assert(offsetof(RotatorBlock, padY) == kRotatorLayout.padY);

inline constexpr RotatorBlock kRotatorDefaults = {{-100.0f, 0.0f, 100.0f},
                                                  {0.0f, 2.0f, 20.0f},
                                                  {0.0f, 20.0f, 100.0f},
                                                  {0, 0, 0},
                                                  0.0f,
                                                  0.0f,
                                                  200,
                                                  120};
