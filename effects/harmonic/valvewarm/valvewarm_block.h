// The tube/tape saturation's parameter block: rows Warmth (%) and Gain (dB); choices
// SaturationType (1 "Tube Type1", 2 "Tube Type2", 3 "Tape Type1", 4 "Tape Type2") and
// QualityLevel (1 "Good", 2 "Better", 3 "Best"); 56 bytes.
#pragma once

#include "effects/harmonic/common/harmonic_block.h"
#include "valvewarm_rows.h"

using ValvewarmBlock = corvane::harmonic::ArrayBlock<2, 2>;
static_assert(sizeof(ValvewarmBlock) == 56 &&
              corvane::harmonic::MatchesItsLayout<ValvewarmBlock>());

enum ValvewarmRow { kValvewarmWarmth, kValvewarmGain };
enum ValvewarmChoice { kValvewarmSaturationType, kValvewarmQualityLevel };

// The constructor's block, not the "(Default)" preset's.
inline constexpr ValvewarmBlock kValvewarmDefaults =
    corvane::harmonic::DefaultArrayBlock<2, 2>(kValvewarmRowTable, {3, 1});
