/*
 * Times the sum/difference effect on 16-bit and float stereo. One effect lives for a whole run,
 * and its three settings are fixed before the first iteration.
 */
#include <cstdint>

#include "bench_support.h"
#include "sumdiff_dsp.h"

namespace corvane::bench {
namespace {

template <class Sample>
void BM_SumDiffStereo(benchmark::State& state) {
    sumdiff::SumDiffDsp effect;
    effect.SetCenterPos(-30.0f);
    effect.SetSideVolume(-6.0f);
    effect.SetInputSwap(1);
    RunStereoBench<Sample>(state, [&](void* data, long bytes, dsp::PcmLayout layout) {
        effect.Process(data, bytes, layout, 1.0, 1.0);
    });
}

BENCHMARK(BM_SumDiffStereo<std::int16_t>)->Name("SumDiff/Stereo16");
BENCHMARK(BM_SumDiffStereo<float>)->Name("SumDiff/StereoFloat");

}  // namespace
}  // namespace corvane::bench
