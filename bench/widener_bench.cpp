/*
 * Times the widener on 16-bit and float stereo. ResetState follows the controls and is not timed,
 * while UpdateCoefficients is, because it runs before Process for each buffer.
 */
#include <cstdint>

#include "bench_support.h"
#include "widener_dsp.h"

namespace corvane::bench {
namespace {

template <class Sample>
void BM_WidenerStereo(benchmark::State& state) {
    widener::WidenerDsp effect;
    effect.controls().SetDepth(80.0f);
    effect.controls().SetDelay(12.0f);
    effect.controls().SetLowCut(400.0f);
    effect.ResetState(44100);
    RunStereoBench<Sample>(state, [&](void* data, long bytes, dsp::PcmLayout layout) {
        effect.UpdateCoefficients(44100);
        effect.Process(data, bytes, layout, 1.0, 1.0);
    });
}

BENCHMARK(BM_WidenerStereo<std::int16_t>)->Name("Widener/Stereo16");
BENCHMARK(BM_WidenerStereo<float>)->Name("Widener/StereoFloat");

}  // namespace
}  // namespace corvane::bench
