// The ring modulator's parameter block: four rows (Frequency, Mix, LFORate, LFODepth), 80 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"

// Field order and sizes are fixed by the framework's layout for four triples: the triples take 48
// bytes, the axes start at 48, the levels at 64 and the pad position at 72.
struct SidebandsBlock {
    // Low bound, value and high bound, like the other triples; the defaults below give 0, 200 and
    // 20000 Hz.
    corvane::ParamTriple frequency;
    corvane::ParamTriple mix;
    corvane::ParamTriple lfoRate;
    corvane::ParamTriple lfoDepth;
    corvane::PadAxis padAxes[4];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kSidebandsLayout = corvane::TripleBlockLayout(4);
// The size alone would not reveal two exchanged fields of equal size, so the offsets where the
// axes and levels begin and where the block ends are checked against the layout as well.
static_assert(sizeof(SidebandsBlock) == 80 && kSidebandsLayout.size == 80);
static_assert(offsetof(SidebandsBlock, padAxes) == kSidebandsLayout.axis[0]);
static_assert(offsetof(SidebandsBlock, outputLevelL) == kSidebandsLayout.levelL);
static_assert(offsetof(SidebandsBlock, padY) == kSidebandsLayout.padY);

// The constructor's block (the processing itself starts with a 2000 Hz carrier and a 10 Hz LFO).
inline constexpr SidebandsBlock kSidebandsDefaults = {{0.0f, 200.0f, 20000.0f},
                                                      {0.0f, 50.0f, 100.0f},
                                                      {0.0f, 2.0f, 1000.0f},
                                                      {0.0f, 50.0f, 100.0f},
                                                      {0, 0, 0, 0},
                                                      0.0f,
                                                      0.0f,
                                                      200,
                                                      120};
