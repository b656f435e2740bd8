// Shared shape of the effect benchmarks: a 4096-frame stereo buffer of noise-like content,
// processed over and over, reported as frames per second and as a multiple of 44.1 kHz real time,
// for 16-bit and for float samples; and float digital silence after a loud buffer, where a
// recursive state sinking into subnormal numbers would show as a slowdown.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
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

// Frames per second and the multiple of 44.1 kHz real time, one buffer per iteration.
inline void SetFrameCounters(benchmark::State& state) {
    const double frames = static_cast<double>(state.iterations()) * kBenchFrames;
    state.SetItemsProcessed(static_cast<std::int64_t>(frames));
    state.counters["x_realtime_44k1"] =
        benchmark::Counter(frames / 44100.0, benchmark::Counter::kIsRate);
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
    SetFrameCounters(state);
}

// One loud buffer, then digital silence once per iteration (refilled, as a host's would be).
template <class ProcessBuffer>
void RunSilenceAfterBurstBench(benchmark::State& state, ProcessBuffer process) {
    std::vector<float> buffer = StereoBenchBuffer<float>();
    const dsp::PcmLayout layout{2, 4};
    const long bytes = static_cast<long>(buffer.size() * sizeof(float));
    process(buffer.data(), bytes, layout);
    for (auto _ : state) {
        std::fill(buffer.begin(), buffer.end(), 0.0f);
        process(buffer.data(), bytes, layout);
        benchmark::ClobberMemory();
    }
    SetFrameCounters(state);
}

// One buffer as Transform runs it: the per-buffer step where the effect has one, then Process
// at unit levels.
struct ProcessAtUnitLevel {
    template <class Effect>
    void operator()(Effect& effect, void* data, long bytes, dsp::PcmLayout layout) const {
        if constexpr (requires { effect.BeginBuffer(); }) effect.BeginBuffer();
        effect.Process(data, bytes, layout, 1.0, 1.0);
    }
};

// Registers "<name>/Stereo16", "<name>/StereoFloat" and "<name>/FloatSilenceAfterBurst". Each
// builds an Effect, hands it to
// configure once, then calls processBuffer(effect, data, bytes, layout) per iteration. Used to
// initialise a namespace-scope constant, so that registration happens before main.
template <class Effect, class Configure, class ProcessBuffer = ProcessAtUnitLevel>
bool RegisterStereoBenches(const std::string& name, Configure configure,
                           ProcessBuffer processBuffer = {}) {
    auto bench = [=](auto sample) {
        using Sample = decltype(sample);
        return [=](benchmark::State& state) {
            Effect effect;
            configure(effect);
            RunStereoBench<Sample>(state, [&](void* data, long bytes, dsp::PcmLayout layout) {
                processBuffer(effect, data, bytes, layout);
            });
        };
    };
    benchmark::RegisterBenchmark((name + "/Stereo16").c_str(), bench(std::int16_t{}));
    benchmark::RegisterBenchmark((name + "/StereoFloat").c_str(), bench(float{}));
    benchmark::RegisterBenchmark(
        (name + "/FloatSilenceAfterBurst").c_str(), [=](benchmark::State& state) {
            Effect effect;
            configure(effect);
            RunSilenceAfterBurstBench(state, [&](void* data, long bytes, dsp::PcmLayout layout) {
                processBuffer(effect, data, bytes, layout);
            });
        });
    return true;
}

}  // namespace corvane::bench
