#include "dsp/block_dynamics512.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_support.h"

namespace corvane::bench {
namespace {

// A law that only steps its envelope, so that the stage's own per-frame and per-block work shows.
struct FollowingLaw {
    float operator()(dsp::BlockBuffer, float peak, double& envelope) const {
        envelope = 0.5 * envelope + 0.5 * peak;
        return 1.0f;
    }
};

// Interleaved stereo frames through one instance fed by both channels, per frame.
void StereoFrames(benchmark::State& state) {
    const std::vector<float> input = StereoBenchBuffer<float>();
    std::vector<float> output(input.size());
    auto stage = std::make_unique<dsp::BlockDynamics512<double>>(3.14159);
    const FollowingLaw law;
    for (auto _ : state) {
        for (size_t i = 0; i < input.size(); i += 2) {
            output[i] = input[i];
            output[i + 1] = input[i + 1];
            stage->Stereo(output[i], output[i + 1], law);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * input.size() / 2));
}

BENCHMARK(StereoFrames)->Name("BlockDynamics512/StereoFrames");

}  // namespace
}  // namespace corvane::bench
