/*
 * Registers the Transposer benchmarks. Each of the three sample cases builds and prepares its own
 * effect, so no feedback or grain state carries over from one to another.
 */
#include "bench_support.h"
#include "transposer_dsp.h"

namespace corvane::bench {
namespace {

const bool kRegistered = RegisterStereoBenches<transposer::TransposerDsp>(
    "Transposer", [](transposer::TransposerDsp& effect) {
        effect.controls().SetPitch(-25.0f);
        effect.controls().SetGrain(492.0f);
        effect.controls().SetXFade(100.0f);
        effect.controls().SetFeedback(50.0f);
        effect.controls().SetMix(75.0f);
        effect.Prepare(44100);
        effect.Reset();
    });

}  // namespace
}  // namespace corvane::bench
