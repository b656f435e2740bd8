// The rules by which the harmonic processors derive their working values from what the setters
// stored. The stored value stays as it was given (streams and presets arrive through the
// setters); what is derived from it is always finite: a NaN is read as the parameter's
// constructor default, and a level in dB is held within +-200 before it is exponentiated.
#pragma once

#include <cmath>
#include <limits>

#include "dsp/pcm_frame_loop.h"

namespace corvane::harmonic {

// 16-bit input scaled by 1/32768 and output by 32768, the levels applied at the output.
inline constexpr dsp::FrameLoopSettings kFrameLoopSettings{dsp::LevelPlacement::kAtOutput, 32768.0f,
                                                           static_cast<double>(1e-12f)};

inline constexpr double kDecibelLimit = 200.0;

// stored, or fallback where it is NaN, held within [lowest, highest].
inline double DerivedFrom(float stored, float fallback,
                          double lowest = -std::numeric_limits<double>::infinity(),
                          double highest = std::numeric_limits<double>::infinity()) noexcept {
    double v = std::isnan(stored) ? fallback : stored;
    if (v < lowest) v = lowest;
    if (v > highest) v = highest;
    return v;
}

// 10^(dB x 0.05) in double, the level read as above.
inline double DecibelGain(float db, float fallback) noexcept {
    return std::pow(10.0, DerivedFrom(db, fallback, -kDecibelLimit, kDecibelLimit) * 0.05);
}

}  // namespace corvane::harmonic
