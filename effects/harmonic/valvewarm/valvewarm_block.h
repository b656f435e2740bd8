// The tube/tape saturation's parameter block: rows Warmth (%) and Gain (dB); choices
// SaturationType (1 "Tube Type1", 2 "Tube Type2", 3 "Tape Type1", 4 "Tape Type2") and
// QualityLevel (1 "Good", 2 "Better", 3 "Best"); 56 bytes.
#pragma once

#include "common/harmonic_block.h"

using ValvewarmBlock = corvane::harmonic::ArrayBlock<2, 2>;
static_assert(sizeof(ValvewarmBlock) == 56 &&
              corvane::harmonic::MatchesItsLayout<ValvewarmBlock>());

enum ValvewarmRow { kValvewarmWarmth, kValvewarmGain };
enum ValvewarmChoice { kValvewarmSaturationType, kValvewarmQualityLevel };

// The constructor's block, not the "(Default)" preset's.
inline constexpr ValvewarmBlock kValvewarmDefaults = corvane::harmonic::MakeArrayBlock<2, 2>(
    {{{0.0f, 75.0f, 100.0f}, {0.0f, 6.0f, 12.0f}}}, {3, 1}, 0.0f, 0.0f, 200, 120);
