/*
 * Registers the vibrato at two rates and one depth, so only the rate differs. At 44.1 kHz a buffer
 * spans about 0.09 cycle at 1 Hz and 19 at 200 Hz.
 */
#include "bench_support.h"
#include "vibrato_dsp.h"

namespace corvane::bench {
namespace {

using vibrato::VibratoDsp;

void Configure(VibratoDsp& effect, float hz, float depth) {
    effect.controls().SetFrequency(hz);
    effect.controls().SetDepth(depth);
    effect.Reset();
}

const bool kSweeping = RegisterStereoBenches<VibratoDsp>(
    "Vibrato", [](VibratoDsp& effect) { Configure(effect, 1.0f, 100.0f); });
// "[FP] Vibrato Ringer": a 200 Hz sweep.
const bool kRinger = RegisterStereoBenches<VibratoDsp>(
    "VibratoRinger", [](VibratoDsp& effect) { Configure(effect, 200.0f, 100.0f); });

}  // namespace
}  // namespace corvane::bench
