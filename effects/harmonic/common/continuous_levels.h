// The harmonic processors' output gains: continuous, 10^(level x 0.05) computed in double and
// stored as float, with no table and no rounding of the level (NaN counts as 0 dB, a level is
// held within +-200 dB).
#pragma once

#include "effects/harmonic/common/harmonic_values.h"

namespace corvane::harmonic {

struct ContinuousLevels {
    double Gain(float levelDb) const noexcept {
        return static_cast<float>(DecibelGain(levelDb, 0.0f));
    }
};

}  // namespace corvane::harmonic
