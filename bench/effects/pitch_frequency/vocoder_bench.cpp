/*
 * Registers the Vocoder benchmarks. Prepare and Reset run once per run before the loop, so their
 * cost is not counted.
 */
#include "bench_support.h"
#include "vocoder_dsp.h"

namespace corvane::bench {
namespace {

const bool kRegistered =
    RegisterStereoBenches<vocoder::VocoderDsp>("Vocoder", [](vocoder::VocoderDsp& effect) {
        effect.controls().SetModulator(0.0f);
        effect.controls().SetArticulation(15.0f);
        effect.controls().SetMix(100.0f);
        effect.Prepare(44100);
        effect.Reset();
    });

}  // namespace
}  // namespace corvane::bench
