/*
 * Computes the test tones and describes their layout; the two must be changed together, since the
 * samples are written as raw bytes under that format.
 */
#include "test_signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kLeftHz = 440.0;
constexpr double kRightHz = 660.0;
// Half of 32768, so no sample can exceed the 16-bit range.
constexpr double kAmplitude = 16384.0;
constexpr double kFadeSeconds = 0.01;

}  // namespace

WavFormat TestSignalFormat() {
    WavFormat format;
    format.kind = SampleKind::kPcm;
    format.channels = 2;
    format.sample_rate = kTestSignalRate;
    format.bits_per_sample = 16;
    format.block_align = 4;
    return format;
}

std::vector<int16_t> MakeTestSignal() {
    const size_t frames = static_cast<size_t>(kTestSignalRate * kTestSignalSeconds);
    const double fade_frames = kTestSignalRate * kFadeSeconds;
    std::vector<int16_t> samples(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kTestSignalRate;
        // Distance in frames to the nearer end. The fade spans 441 frames, so the first and last
        // frames are silent, frame 220 has about half the gain, and frame 441 has all of it.
        const double edge = static_cast<double>(std::min(i, frames - 1 - i));
        const double gain = kAmplitude * std::min(1.0, edge / fade_frames);
        samples[2 * i] =
            static_cast<int16_t>(std::lround(gain * std::sin(2 * std::numbers::pi * kLeftHz * t)));
        samples[2 * i + 1] =
            static_cast<int16_t>(std::lround(gain * std::sin(2 * std::numbers::pi * kRightHz * t)));
    }
    return samples;
}
