// Signals and buffer runs shared by the dynamics effects' tests.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "dsp/pcm_frame_loop.h"
#include "test_support.h"

namespace corvane::test {

// A square wave of the given amplitude, 100 frames per period: every block's peak is the
// amplitude exactly.
inline std::vector<float> Square(long frames, int channels, float amplitude) {
    std::vector<float> out(frames * channels);
    for (long f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c)
            out[f * channels + c] = (f / 50) % 2 ? -amplitude : amplitude;
    }
    return out;
}

// Uniform noise in -amplitude..amplitude, interleaved.
inline std::vector<float> Noise(long samples, float amplitude, std::uint32_t seed = 1) {
    std::vector<float> out(samples);
    for (float& v : out) {
        seed = seed * 1664525u + 1013904223u;
        v = amplitude * static_cast<float>(static_cast<std::int32_t>(seed)) / 2147483648.0f;
    }
    return out;
}

// Runs float samples through effect.Process in buffers of `frames` frames at unit levels.
template <class Effect>
void ProcessFloat(Effect& effect, std::vector<float>& samples, int channels, long frames = 4096) {
    for (size_t first = 0; first < samples.size(); first += frames * channels) {
        const size_t count = std::min<size_t>(frames * channels, samples.size() - first);
        effect.Process(samples.data() + first, static_cast<long>(count * sizeof(float)),
                       dsp::PcmLayout{channels, 4}, 1.0, 1.0);
    }
}

// The largest |sample| from frame `first` on.
inline double PeakFrom(const std::vector<float>& samples, int channels, long first) {
    double peak = 0.0;
    for (size_t i = first * channels; i < samples.size(); ++i) {
        peak = std::fmax(peak, std::fabs(samples[i]));
    }
    return peak;
}

}  // namespace corvane::test
