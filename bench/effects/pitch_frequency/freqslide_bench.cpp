/*
 * Registers the Freqslide benchmarks. The effect is prepared for 44.1 kHz, the rate the real-time
 * counter is based on, and then reset before timing.
 */
#include "bench_support.h"
#include "freqslide_dsp.h"

namespace corvane::bench {
namespace {

const bool kRegistered = RegisterStereoBenches<freqslide::FreqslideDsp>(
    "Freqslide", [](freqslide::FreqslideDsp& effect) {
        effect.controls().SetLFOFreq(8.0f);
        effect.controls().SetLFODepth(40.0f);
        effect.controls().SetFeedback(90.0f);
        effect.controls().SetBaseFreq(-700.0f);
        effect.Prepare(44100);
        effect.Reset();
    });

}  // namespace
}  // namespace corvane::bench
