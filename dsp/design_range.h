// The range of cut-offs at which the second-order designs stay well inside their stable region.
#pragma once

namespace corvane::dsp {

inline constexpr int kFallbackSampleRate = 44100;
inline constexpr double kLowestCutoffPerRate = 0.00022675;
inline constexpr double kHighestCutoffPerRate = 0.46031;

// The rate a design divides by: a non-positive rate (a malformed format) becomes the default.
inline int DesignRate(int sampleRate) noexcept {
    return sampleRate > 0 ? sampleRate : kFallbackSampleRate;
}

}  // namespace corvane::dsp
