/*
 * Registers the Sidebands benchmarks with the oscillator running and a half mix. Prepare and Reset
 * follow the controls and are not part of the timing.
 */
#include "bench_support.h"
#include "sidebands_dsp.h"

namespace corvane::bench {
namespace {

const bool kRegistered = RegisterStereoBenches<sidebands::SidebandsDsp>(
    "Sidebands", [](sidebands::SidebandsDsp& effect) {
        effect.controls().SetFrequency(3000.0f);
        effect.controls().SetMix(50.0f);
        effect.controls().SetLFORate(0.5f);
        effect.controls().SetLFODepth(100.0f);
        effect.Prepare(44100);
        effect.Reset();
    });

}  // namespace
}  // namespace corvane::bench
