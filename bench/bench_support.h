// Shared shape of the effect benchmarks: a 4096-frame stereo buffer of noise-like content,
// processed over and over, reported as frames per second and as a multiple of 44.1 kHz real time.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "dsp/pcm_frame_loop.h"

namespace corvane::bench {

inline constexpr long kBenchFrames = 4096;

template <class Sample>
std::vector<Sample> StereoBenchBuffer() {
    std::vector<Sample> buffer(2 * kBenchFrames);
    std::uint32_t seed = 12345;
    for (auto& s : buffer) {
        seed = seed * 1664525u + 1013904223u;
        const float x = static_cast<float>(static_cast<std::int32_t>(seed) >> 16) / 40000.0f;
        if constexpr (sizeof(Sample) == 2) {
            s = static_cast<Sample>(x * 32767.0f);
        } else {
            s = x;
        }
    }
    return buffer;
}

// Runs process(data, lengthInBytes, layout) once per iteration and sets the counters.
template <class Sample, class ProcessBuffer>
void RunStereoBench(benchmark::State& state, ProcessBuffer process) {
    std::vector<Sample> buffer = StereoBenchBuffer<Sample>();
    const dsp::PcmLayout layout{2, static_cast<int>(sizeof(Sample))};
    const long bytes = static_cast<long>(buffer.size() * sizeof(Sample));
    for (auto _ : state) {
        process(buffer.data(), bytes, layout);
        benchmark::ClobberMemory();
    }
    const double frames = static_cast<double>(state.iterations()) * kBenchFrames;
    state.SetItemsProcessed(static_cast<std::int64_t>(frames));
    state.counters["x_realtime_44k1"] =
        benchmark::Counter(frames / 44100.0, benchmark::Counter::kIsRate);
}

}  // namespace corvane::bench
