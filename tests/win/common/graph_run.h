// Test signals, and a run of samples through one filter in a real graph by way of WAV files, as
// the command-line host runs them.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "graph_runner.h"
#include "wav_fixture.h"

// `frames` interleaved frames of `wave`(frame, channel), a value in [-1, 1], as 16-bit or float.
template <class Sample, class Wave>
std::vector<Sample> MakeSignal(uint16_t channels, size_t frames, Wave wave) {
    std::vector<Sample> samples(frames * channels);
    for (size_t i = 0; i < frames; ++i) {
        for (uint16_t c = 0; c < channels; ++c) {
            const double x = wave(i, c);
            if constexpr (sizeof(Sample) == 2) {
                samples[i * channels + c] = static_cast<Sample>(std::lround(x * 32000));
            } else {
                samples[i * channels + c] = static_cast<Sample>(x);
            }
        }
    }
    return samples;
}

// Two unrelated tones on the first channel, a third on the others.
inline double TwoTones(size_t i, uint16_t channel) {
    return channel == 0 ? 0.6 * std::sin(i * 0.031) + 0.3 * std::sin(i * 0.47)
                        : 0.5 * std::sin(i * 0.0173 + 1.0);
}

// What comes out of `filter` for `input` in `format`; the output file's format goes to
// `written`. Fails the calling test, and gives no samples, when the run does not complete.
template <class Sample>
std::vector<Sample> RunThroughGraph(IBaseFilter* filter, const WavFormat& format,
                                    const std::vector<Sample>& input, WavFormat* written) {
    // Named per process, so that test executables run side by side do not share files.
    const std::wstring stem = L"corvane-graph-run-" + std::to_wstring(GetCurrentProcessId());
    const std::wstring in = TempWavPath((stem + L"-in.wav").c_str());
    const std::wstring out = TempWavPath((stem + L"-out.wav").c_str());
    std::vector<Sample> output;
    std::string error;
    if (!WriteWav(in, format, input)) {
        ADD_FAILURE() << "cannot write the input file";
    } else if (const HRESULT hr = ProcessThroughGraph(filter, in, out, nullptr, &error); hr != S_OK) {
        ADD_FAILURE() << "graph run failed (" << std::hex << hr << "): " << error;
    } else if (!ReadWav(out, written, &output)) {
        ADD_FAILURE() << "the output is not a readable WAV file";
        output.clear();
    }
    DeleteFileW(in.c_str());
    DeleteFileW(out.c_str());
    return output;
}

// Expects the run of `input` through `filter` to keep `format` and to give exactly what
// `processNatively`(samples) makes of `input`; it is called after the run, so it may read the
// filter as the run left it.
template <class Sample, class ProcessNatively>
void ExpectGraphOutputMatches(IBaseFilter* filter, const WavFormat& format,
                              const std::vector<Sample>& input, ProcessNatively processNatively) {
    WavFormat written;
    const std::vector<Sample> out = RunThroughGraph(filter, format, input, &written);
    EXPECT_EQ(format.channels, written.channels);
    EXPECT_EQ(format.sample_rate, written.sample_rate);
    EXPECT_EQ(format.kind, written.kind);
    std::vector<Sample> expected = input;
    processNatively(expected);
    ASSERT_EQ(expected.size(), out.size());
    EXPECT_TRUE(expected == out);
}
