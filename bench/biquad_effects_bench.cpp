/*
 * Times four filter effects through one template, each on 16-bit and on float stereo samples. The
 * template asks the same three calls of every filter, so another filter with them needs only its
 * own BENCHMARK lines.
 */
#include <cstdint>

#include "bench_support.h"
#include "highcut_dsp.h"
#include "isolator_dsp.h"
#include "notch_dsp.h"
#include "rumblecut_dsp.h"

namespace corvane::bench {
namespace {

// Smoothing 0 glides on every frame, the dearest setting.
template <class Dsp, class Sample>
void BM_BiquadStereo(benchmark::State& state) {
    Dsp effect;
    effect.SetSmoothing(0.0f, 44100);
    // The rate passed here matches the 44.1 kHz that SetFrameCounters assumes; with another rate
    // the real-time multiple would no longer describe this setup.
    effect.SetFrequency(1500.0f, 44100);
    RunStereoBench<Sample>(state, [&](void* data, long bytes, dsp::PcmLayout layout) {
        effect.Process(data, bytes, layout, 1.0, 1.0);
    });
}

BENCHMARK(BM_BiquadStereo<rumblecut::RumblecutDsp, std::int16_t>)->Name("Rumblecut/Stereo16");
BENCHMARK(BM_BiquadStereo<rumblecut::RumblecutDsp, float>)->Name("Rumblecut/StereoFloat");
BENCHMARK(BM_BiquadStereo<highcut::HighcutDsp, std::int16_t>)->Name("Highcut/Stereo16");
BENCHMARK(BM_BiquadStereo<highcut::HighcutDsp, float>)->Name("Highcut/StereoFloat");
BENCHMARK(BM_BiquadStereo<isolator::IsolatorDsp, std::int16_t>)->Name("Isolator/Stereo16");
BENCHMARK(BM_BiquadStereo<isolator::IsolatorDsp, float>)->Name("Isolator/StereoFloat");
BENCHMARK(BM_BiquadStereo<notch::NotchDsp, std::int16_t>)->Name("Notch/Stereo16");
BENCHMARK(BM_BiquadStereo<notch::NotchDsp, float>)->Name("Notch/StereoFloat");

}  // namespace
}  // namespace corvane::bench
