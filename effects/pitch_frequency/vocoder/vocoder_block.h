// The vocoder's parameter block, 64 bytes: the triples stored Articulation, Modulator, Mix, the
// pad axes in page order (Modulator, Articulation, Mix). The rows (and the layout) take the page
// order.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"

struct VocoderBlock {
    corvane::ParamTriple articulation;
    corvane::ParamTriple modulator;
    corvane::ParamTriple mix;
    // Modulator, Articulation, Mix.
    corvane::PadAxis padAxes[3];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout VocoderLayout() {
    corvane::BlockLayout layout = corvane::TripleBlockLayout(3);
    // Rows Modulator, Articulation, Mix against the stored triples Articulation, Modulator, Mix.
    constexpr int kStoredTriple[] = {1, 0, 2};
    for (int row = 0; row < 3; ++row) {
        layout.low[row] = 12 * kStoredTriple[row];
        layout.value[row] = layout.low[row] + 4;
        layout.high[row] = layout.low[row] + 8;
    }
    return layout;
}

inline constexpr corvane::BlockLayout kVocoderLayout = VocoderLayout();
static_assert(sizeof(VocoderBlock) == 64 && kVocoderLayout.size == 64);
static_assert(offsetof(VocoderBlock, modulator) == kVocoderLayout.low[0]);
static_assert(offsetof(VocoderBlock, articulation) == kVocoderLayout.low[1]);
static_assert(offsetof(VocoderBlock, padAxes) == kVocoderLayout.axis[0]);
static_assert(offsetof(VocoderBlock, outputLevelL) == kVocoderLayout.levelL);
static_assert(offsetof(VocoderBlock, padY) == kVocoderLayout.padY);

// The constructor's block, not preset 0's.
inline constexpr VocoderBlock kVocoderDefaults = {{0.0f, 50.0f, 100.0f},
                                                  {0.0f, 0.0f, 100.0f},
                                                  {0.0f, 100.0f, 100.0f},
                                                  {0, 0, 0},
                                                  0.0f,
                                                  0.0f,
                                                  200,
                                                  120};
