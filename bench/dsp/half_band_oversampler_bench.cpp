#include "dsp/half_band_oversampler.h"

#include <benchmark/benchmark.h>

#include <vector>

#include "bench_support.h"

namespace corvane::bench {
namespace {

// One channel through a matching pair with nothing in between, per base-rate sample.
template <int kFactor>
void PairPerSample(benchmark::State& state) {
    std::vector<float> buffer = StereoBenchBuffer<float>();
    dsp::HalfBandOversampler bank;
    bank.Reset();
    for (auto _ : state) {
        for (float& v : buffer) v = dsp::Oversampled(bank, kFactor, v, [](float s) { return s; });
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
}

BENCHMARK(PairPerSample<2>)->Name("HalfBandOversampler/2x");
BENCHMARK(PairPerSample<4>)->Name("HalfBandOversampler/4x");

}  // namespace
}  // namespace corvane::bench
