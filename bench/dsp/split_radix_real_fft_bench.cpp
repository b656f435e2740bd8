// The real FFT, forward and inverse, at the vocoder's and the frequency shifter's lengths.
// "textbook_flops" is the split-radix real FFT's count, 2 N log2 N - 4 N + 6, per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "dsp/split_radix_real_fft.h"

namespace corvane::bench {
namespace {

template <int kN, bool kForward>
void RealFft(benchmark::State& state) {
    const dsp::SplitRadixRealFft<kN> fft;
    std::vector<float> frame(kN);
    std::uint32_t seed = 1;
    for (auto& v : frame) {
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<float>(static_cast<std::int32_t>(seed)) / 2147483648.0f;
    }
    std::vector<float> work(kN);
    for (auto _ : state) {
        // A fresh copy each time (8 KB at most, a small share of the transform's time) keeps the
        // values bounded.
        std::copy(frame.begin(), frame.end(), work.begin());
        if constexpr (kForward) {
            fft.Forward(work.data());
        } else {
            fft.Inverse(work.data());
        }
        benchmark::DoNotOptimize(work.data());
        benchmark::ClobberMemory();
    }
    const double flops = 2.0 * kN * std::log2(kN) - 4.0 * kN + 6.0;
    state.counters["textbook_flops"] = benchmark::Counter(
        flops * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(RealFft<1024, true>)->Name("RealFFTForward/1024");
BENCHMARK(RealFft<1024, false>)->Name("RealFFTInverse/1024");
BENCHMARK(RealFft<2048, true>)->Name("RealFFTForward/2048");
BENCHMARK(RealFft<2048, false>)->Name("RealFFTInverse/2048");

}  // namespace
}  // namespace corvane::bench
