// Signals, buffers and measurements shared by the native DSP tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "dsp/pcm_frame_loop.h"

namespace corvane::test {

inline std::vector<float> Sine(long frames, double hz, int rate, double amplitude) {
    std::vector<float> out(frames);
    for (long i = 0; i < frames; ++i) {
        out[i] = static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hz * i / rate));
    }
    return out;
}

inline std::vector<float> Interleave(const std::vector<float>& left,
                                     const std::vector<float>& right) {
    std::vector<float> out(2 * left.size());
    for (size_t i = 0; i < left.size(); ++i) {
        out[2 * i] = left[i];
        out[2 * i + 1] = right[i];
    }
    return out;
}

// One channel of an interleaved buffer, from frame `first` on.
inline std::vector<float> Channel(std::span<const float> frames, int channels, int channel,
                                  long first = 0) {
    std::vector<float> out;
    for (size_t i = first * channels + channel; i < frames.size(); i += channels) {
        out.push_back(frames[i]);
    }
    return out;
}

inline std::vector<std::int16_t> ToPcm16(std::span<const float> samples) {
    std::vector<std::int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        out[i] = static_cast<std::int16_t>(std::lround(samples[i] * 32767.0f));
    }
    return out;
}

inline double RmsDb(std::span<const float> x) {
    double sum = 0;
    for (const float v : x) sum += static_cast<double>(v) * v;
    return 10.0 * std::log10(sum / static_cast<double>(x.size()));
}

// Level of a - b relative to the level of reference, in dB.
inline double ErrorDb(std::span<const float> a, std::span<const float> b,
                      std::span<const float> reference) {
    std::vector<float> diff(a.size());
    for (size_t i = 0; i < a.size(); ++i) diff[i] = a[i] - b[i];
    return RmsDb(diff) - RmsDb(reference);
}

// Amplitude of the component at hz in x[first, first + count), by correlation; exact for a tone
// with a whole number of cycles in the window.
inline double ToneAmplitude(std::span<const float> x, double hz, double rate, size_t first,
                            size_t count) {
    double re = 0, im = 0;
    for (size_t n = 0; n < count; ++n) {
        const double phase = 2.0 * std::numbers::pi * hz * static_cast<double>(n) / rate;
        re += x[first + n] * std::cos(phase);
        im += x[first + n] * std::sin(phase);
    }
    return 2.0 * std::hypot(re, im) / static_cast<double>(count);
}

inline double AmplitudeDb(double amplitude) { return 20.0 * std::log10(amplitude); }

inline double MaxAbs(std::span<const float> x) {
    double m = 0;
    for (const float v : x) m = std::fmax(m, std::fabs(v));
    return m;
}

// Feeds an interleaved buffer to process(data, bytes) in chunks of the given frame counts,
// cycling through them; the last chunk takes what is left.
template <class Sample, class Process>
void ProcessInChunks(std::vector<Sample>& buffer, int channels, std::span<const long> chunkFrames,
                     Process process) {
    const long total = static_cast<long>(buffer.size()) / channels;
    long frame = 0;
    for (size_t i = 0; frame < total; ++i) {
        const long frames = std::min(chunkFrames[i % chunkFrames.size()], total - frame);
        process(buffer.data() + frame * channels,
                static_cast<long>(frames * channels * sizeof(Sample)));
        frame += frames;
    }
}

// The splits the block-size invariance tests compare: one buffer, frame by frame, and uneven.
inline const std::vector<std::vector<long>>& BufferSplits() {
    static const std::vector<std::vector<long>> splits{
        {1L << 30}, {1}, {7, 1, 44, 45, 46, 1000, 3, 333}};
    return splits;
}

// One buffer through an effect's Process, as the filter runs it.
template <class Effect, class Sample>
void RunBuffer(Effect& effect, std::vector<Sample>& buffer, int channels = 2, double gainL = 1.0,
               double gainR = 1.0) {
    effect.Process(buffer.data(), static_cast<long>(buffer.size() * sizeof(Sample)),
                   dsp::PcmLayout{channels, static_cast<int>(sizeof(Sample))}, gainL, gainR);
}

template <class Sample>
std::vector<Sample> AsSamples(const std::vector<float>& source) {
    if constexpr (sizeof(Sample) == 2) {
        return ToPcm16(source);
    } else {
        return source;
    }
}

// Block-size invariance: a fresh effect from makeEffect() processes the same interleaved
// stereo signal in every split of BufferSplits(); process(effect, data, bytes) runs one buffer.
template <class Sample, class MakeEffect, class Process>
void ExpectSameOutputForEverySplit(const std::vector<float>& source, MakeEffect makeEffect,
                                   Process process) {
    std::vector<Sample> reference;
    for (const auto& split : BufferSplits()) {
        auto effect = makeEffect();
        std::vector<Sample> buffer = AsSamples<Sample>(source);
        ProcessInChunks(buffer, 2, split,
                        [&](Sample* data, long bytes) { process(*effect, data, bytes); });
        if (reference.empty()) {
            reference = buffer;
        } else {
            EXPECT_EQ(buffer, reference) << "split starting " << split.front();
        }
    }
}

}  // namespace corvane::test
