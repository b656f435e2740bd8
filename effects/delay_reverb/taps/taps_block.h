// The multi-delay's parameter block, 112 bytes: six rows (Mix %, Delay 1 and 2 ms, Att.Del 1 to
// 3 dB) with Mix first, as the block has always been; the interface and the page carry the pad
// axes with Mix last.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"

struct TapsBlock {
    corvane::ParamTriple mix;
    corvane::ParamTriple delay1;
    corvane::ParamTriple delay2;
    corvane::ParamTriple attDel1;
    corvane::ParamTriple attDel2;
    corvane::ParamTriple attDel3;
    // Mix, Delay 1, Delay 2, Att.Del 1, Att.Del 2, Att.Del 3.
    corvane::PadAxis padAxes[6];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kTapsBlockLayout = corvane::TripleBlockLayout(6);
static_assert(sizeof(TapsBlock) == 112 && kTapsBlockLayout.size == 112);
static_assert(offsetof(TapsBlock, padAxes) == kTapsBlockLayout.axis[0]);
static_assert(offsetof(TapsBlock, padY) == kTapsBlockLayout.padY);

inline constexpr TapsBlock kTapsDefaults = {{0.0f, 50.0f, 100.0f},
                                            {0.0f, 100.0f, 2000.0f},
                                            {0.0f, 100.0f, 2000.0f},
                                            {0.0f, 0.0f, 36.0f},
                                            {0.0f, 3.0f, 36.0f},
                                            {0.0f, 6.0f, 36.0f},
                                            {0, 0, 0, 0, 0, 0},
                                            0.0f,
                                            0.0f,
                                            200,
                                            120};
