// The pitch changer's parameter block, 96 bytes: triples and pad axes stored Pitch, Grain,
// Feedback, XFade, Mix, against the dialog order (XFade before Feedback) that the rows and the
// layout take.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"

struct TransposerBlock {
    corvane::ParamTriple pitch;
    corvane::ParamTriple grain;
    corvane::ParamTriple feedback;
    corvane::ParamTriple xfade;
    corvane::ParamTriple mix;
    // Pitch, Grain, Feedback, XFade, Mix.
    corvane::PadAxis padAxes[5];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout TransposerLayout() {
    corvane::BlockLayout layout = corvane::TripleBlockLayout(5);
    // Rows Pitch, Grain, XFade, Feedback, Mix against the stored places.
    constexpr int kStored[] = {0, 1, 3, 2, 4};
    for (int row = 0; row < 5; ++row) {
        layout.low[row] = 12 * kStored[row];
        layout.value[row] = layout.low[row] + 4;
        layout.high[row] = layout.low[row] + 8;
        layout.axis[row] = 60 + 4 * kStored[row];
    }
    return layout;
}

inline constexpr corvane::BlockLayout kTransposerLayout = TransposerLayout();
static_assert(sizeof(TransposerBlock) == 96 && kTransposerLayout.size == 96);
static_assert(offsetof(TransposerBlock, xfade) == kTransposerLayout.low[2]);
static_assert(offsetof(TransposerBlock, feedback) == kTransposerLayout.low[3]);
static_assert(offsetof(TransposerBlock, padAxes) + 12 == kTransposerLayout.axis[2]);
static_assert(offsetof(TransposerBlock, outputLevelL) == kTransposerLayout.levelL);
static_assert(offsetof(TransposerBlock, padY) == kTransposerLayout.padY);

// The constructor's block; the processing itself starts fully wet with GrainFactor 0.24.
inline constexpr TransposerBlock kTransposerDefaults = {{-200.0f, 101.0f, 200.0f},
                                                        {0.0f, 4000.0f, 16384.0f},
                                                        {0.0f, 0.0f, 75.0f},
                                                        {0.0f, 100.0f, 100.0f},
                                                        {0.0f, 75.0f, 100.0f},
                                                        {0, 0, 0, 0, 0},
                                                        0.0f,
                                                        0.0f,
                                                        200,
                                                        120};
