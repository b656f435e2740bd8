/*
 * Times the balancer on one stereo buffer, once as 16-bit and once as float samples. Both gains
 * are set before the timed loop, so an iteration measures Process alone.
 */
#include <cstdint>

#include "balancer_dsp.h"
#include "bench_support.h"

namespace corvane::bench {
namespace {

template <class Sample>
void BM_BalancerStereo(benchmark::State& state) {
    balancer::BalancerDsp effect;
    effect.SetRMinusLGain(80.0f);
    effect.SetRPlusLGain(30.0f);
    RunStereoBench<Sample>(state, [&](void* data, long bytes, dsp::PcmLayout layout) {
        effect.Process(data, bytes, layout, 1.0, 1.0);
    });
}

BENCHMARK(BM_BalancerStereo<std::int16_t>)->Name("Balancer/Stereo16");
BENCHMARK(BM_BalancerStereo<float>)->Name("Balancer/StereoFloat");

}  // namespace
}  // namespace corvane::bench
