// The bass maximizer's parameter block: rows Compression (dB), Harmonics (%), Crossover (Hz),
// Low Cut (Hz), Resonance (Q), Mix (%); choice HarmonicType (1 "Odd and Even", 2 "Odd");
// 116 bytes.
#pragma once

#include "effects/harmonic/common/harmonic_block.h"
#include "lowboost_rows.h"

using LowboostBlock = corvane::harmonic::ArrayBlock<6, 1>;
static_assert(sizeof(LowboostBlock) == 116 && corvane::harmonic::MatchesItsLayout<LowboostBlock>());

enum LowboostRow {
    kLowboostCompression,
    kLowboostHarmonics,
    kLowboostCrossover,
    kLowboostLowCut,
    kLowboostResonance,
    kLowboostMix
};
enum LowboostChoice { kLowboostHarmonicType };

// The constructor's block, not the "(Default)" preset's.
inline constexpr LowboostBlock kLowboostDefaults =
    corvane::harmonic::MakeArrayBlock<6, 1>({{{0.0f, 0.0f, 10.0f},
                                              {0.0f, 100.0f, 100.0f},
                                              {50.0f, 100.0f, 200.0f},
                                              {5.0f, 5.0f, 100.0f},
                                              {1.0f, 2.0f, 3.0f},
                                              {0.0f, 50.0f, 100.0f}}},
                                            {1}, 0.0f, 0.0f, 200, 120);
