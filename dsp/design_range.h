// The range of cut-offs at which the second-order designs stay well inside their stable region.
#pragma once

#include "dsp/construction_rate.h"

namespace corvane::dsp {

inline constexpr double kLowestCutoffPerRate = 0.00022675;
inline constexpr double kHighestCutoffPerRate = 0.46031;

// Below about fs x 3.8856e-5 the float coefficients of the biquad designs (cos w) and of the
// allpass crossover (k1) round to their limit and put a pole on z = 1; from here up the poles stay
// inside the unit circle. Only a cut-off whose own design is unstable is designed here instead.
inline constexpr double kLowestStableCutoffPerRate = 3.9e-5;

// The rate a design divides by: a non-positive rate (a malformed format) becomes the
// construction rate.
inline int DesignRate(int sampleRate) noexcept {
    return sampleRate > 0 ? sampleRate : kConstructionRate;
}

}  // namespace corvane::dsp
