// The multi-delay's parameter block, 112 bytes: six triples (Mix %, Delay 1 and 2 ms, Att.Del 1
// to 3 dB) and their pad axes with Mix first, as the block has always been; its layout takes the
// rows with Mix last, as the interface's pad axes and the presets' order have them.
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

constexpr corvane::BlockLayout TapsLayout() {
    corvane::BlockLayout layout = corvane::TripleBlockLayout(6);
    // Rows Delay 1, Delay 2, Att.Del 1 to 3, Mix against their stored places.
    constexpr int kStored[] = {1, 2, 3, 4, 5, 0};
    for (int row = 0; row < 6; ++row) {
        layout.low[row] = 12 * kStored[row];
        layout.value[row] = layout.low[row] + 4;
        layout.high[row] = layout.low[row] + 8;
        layout.axis[row] = 72 + 4 * kStored[row];
    }
    return layout;
}

inline constexpr corvane::BlockLayout kTapsBlockLayout = TapsLayout();
static_assert(sizeof(TapsBlock) == 112 && kTapsBlockLayout.size == 112);
static_assert(offsetof(TapsBlock, mix) == kTapsBlockLayout.low[5]);
static_assert(offsetof(TapsBlock, attDel3) == kTapsBlockLayout.low[4]);
static_assert(offsetof(TapsBlock, padAxes) == kTapsBlockLayout.axis[5]);
static_assert(offsetof(TapsBlock, outputLevelL) == kTapsBlockLayout.levelL);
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
