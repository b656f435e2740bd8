// What the biquad filters' setters derive from their working values, under the filter lock:
// the glide targets from cut-off, Q and rate, and the glide period from the Smoothing value.
// Targets: w = fc x 6.283185308 / fs, alpha = sinh(1 / (2Q)) x sin(w), cosine = cos(w), with fc
// held within fs x 0.00022675 .. fs x 0.46031 (NaN takes the lower end) and Q within 0.1 .. 1000,
// so that the poles stay inside the unit circle after float rounding.
#pragma once

#include <cstdint>

namespace corvane::dsp {

struct BiquadTargetValues {
    float alpha;
    float cosine;
};

inline constexpr float kLowestQ = 0.1f;
inline constexpr float kHighestQ = 1000.0f;

BiquadTargetValues BiquadTargets(float cutoffHz, float q, int sampleRate) noexcept;

// Frames between glide updates: trunc(smoothing), 0 (every frame) for NaN or values below 1,
// saturating at the largest int32.
std::int32_t SmoothingPeriod(float smoothing) noexcept;

}  // namespace corvane::dsp
