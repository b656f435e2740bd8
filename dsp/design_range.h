// The range of cut-offs at which the second-order designs stay well inside their stable region.
#pragma once

#include "dsp/construction_rate.h"

namespace corvane::dsp {

inline constexpr double kLowestCutoffPerRate = 0.00022675;
inline constexpr double kHighestCutoffPerRate = 0.46031;

// The rate a design divides by: a non-positive rate (a malformed format) becomes the
// construction rate.
inline int DesignRate(int sampleRate) noexcept {
    return sampleRate > 0 ? sampleRate : kConstructionRate;
}

}  // namespace corvane::dsp
