// What the biquad filters' setters derive from their working values, under the filter lock:
// the glide targets from cut-off, Q and rate, and the glide period from the Smoothing value.
// Targets: w = fc x 6.283185308 / fs, alpha = sinh(1 / (2Q)) x sin(w), cosine = cos(w), with Q
// held within 0.1 .. 1000. A cut-off of 0 gives alpha 0 and cosine 1 exactly. Any other cut-off is
// designed as given where its poles stay inside the unit circle after float rounding; those that
// would not (positive cut-offs below about fs x 3.8856e-5, whose cosine rounds to 1, negative ones
// and NaN) are designed at fs x 3.9e-5, and cut-offs above fs x 0.46031 at that.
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
