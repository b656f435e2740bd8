/*
 * Times the pan effect on 16-bit and float stereo. The buffer is not refilled between iterations,
 * so whatever Process writes there is its next input.
 */
#include <cstdint>

#include "bench_support.h"
#include "pan_dsp.h"

namespace corvane::bench {
namespace {

template <class Sample>
void BM_PanStereo(benchmark::State& state) {
    pan::PanDsp effect;
    effect.SetPan(-40.0f);
    effect.SetVolume(-6.0f);
    RunStereoBench<Sample>(state, [&](void* data, long bytes, dsp::PcmLayout layout) {
        effect.Process(data, bytes, layout, 1.0, 1.0);
    });
}

BENCHMARK(BM_PanStereo<std::int16_t>)->Name("Pan/Stereo16");
BENCHMARK(BM_PanStereo<float>)->Name("Pan/StereoFloat");

}  // namespace
}  // namespace corvane::bench
