/*
 * Times the broadener on 16-bit and float stereo. UpdateCoefficients runs inside the timed lambda,
 * ahead of Process, so the figures cover the whole per-buffer cost and not the sample loop alone.
 */
#include <cstdint>

#include "bench_support.h"
#include "broadener_dsp.h"

namespace corvane::bench {
namespace {

template <class Sample>
void BM_BroadenerStereo(benchmark::State& state) {
    broadener::BroadenerDsp effect;
    effect.controls().SetSLevel(1.5f);
    effect.controls().SetLowCut(300.0f);
    RunStereoBench<Sample>(state, [&](void* data, long bytes, dsp::PcmLayout layout) {
        effect.UpdateCoefficients(44100);
        effect.Process(data, bytes, layout, 1.0, 1.0);
    });
}

BENCHMARK(BM_BroadenerStereo<std::int16_t>)->Name("Broadener/Stereo16");
BENCHMARK(BM_BroadenerStereo<float>)->Name("Broadener/StereoFloat");

}  // namespace
}  // namespace corvane::bench
