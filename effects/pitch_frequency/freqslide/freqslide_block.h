// The frequency shifter's parameter block: four rows (LFOFreq, LFODepth, Feedback, BaseFreq),
// 80 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"

struct FreqslideBlock {
    corvane::ParamTriple lfoFreq;
    corvane::ParamTriple lfoDepth;
    corvane::ParamTriple feedback;
    corvane::ParamTriple baseFreq;
    corvane::PadAxis padAxes[4];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kFreqslideLayout = corvane::TripleBlockLayout(4);
static_assert(sizeof(FreqslideBlock) == 80 && kFreqslideLayout.size == 80);
static_assert(offsetof(FreqslideBlock, padAxes) == kFreqslideLayout.axis[0]);
static_assert(offsetof(FreqslideBlock, outputLevelL) == kFreqslideLayout.levelL);
static_assert(offsetof(FreqslideBlock, padY) == kFreqslideLayout.padY);

// The constructor's block; the processing itself starts at a 0.5 Hz shift with a 1 Hz swing of
// a 0.001 Hz LFO and feedback 0.5.
inline constexpr FreqslideBlock kFreqslideDefaults = {{0.0f, 2.0f, 100.0f},
                                                      {0.0f, 0.0f, 100.0f},
                                                      {0.0f, 50.0f, 100.0f},
                                                      {-1000.0f, 50.0f, 1000.0f},
                                                      {0, 0, 0, 0},
                                                      0.0f,
                                                      0.0f,
                                                      120,
                                                      100};
