// The harmonic exciter's parameter block: rows Harmonics (%), Dynamics (%), Crossover (Hz),
// Spectral Mix (dB); choices HarmonicType (1 "Odd and Even (Warm)", 2 "Odd (Bright)") and
// QualityLevel (1 "Good", 2 "Better", 3 "Best"); 88 bytes.
#pragma once

#include "effects/harmonic/common/harmonic_block.h"
#include "glisten_rows.h"

using GlistenBlock = corvane::harmonic::ArrayBlock<4, 2>;
static_assert(sizeof(GlistenBlock) == 88 && corvane::harmonic::MatchesItsLayout<GlistenBlock>());

enum GlistenRow { kGlistenHarmonics, kGlistenDynamics, kGlistenCrossover, kGlistenSpectralMix };
enum GlistenChoice { kGlistenHarmonicType, kGlistenQualityLevel };

// The constructor's block, not the "(Default)" preset's.
inline constexpr GlistenBlock kGlistenDefaults =
    corvane::harmonic::MakeArrayBlock<4, 2>({{{0.0f, 55.0f, 100.0f},
                                              {0.0f, 75.0f, 100.0f},
                                              {1000.0f, 2000.0f, 5000.0f},
                                              {-12.0f, -2.0f, 0.0f}}},
                                            {1, 1}, 0.0f, 0.0f, 200, 120);
