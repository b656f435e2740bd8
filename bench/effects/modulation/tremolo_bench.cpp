/*
 * Registers the tremolo at two rates and one depth, so only the rate differs. At 44.1 kHz a buffer
 * spans about 0.4 cycle at 4 Hz and 37 at 400 Hz.
 */
#include "bench_support.h"
#include "tremolo_dsp.h"

namespace corvane::bench {
namespace {

using tremolo::TremoloDsp;

void Configure(TremoloDsp& effect, float hz, float depth) {
    effect.controls().SetRate(hz);
    effect.controls().SetDepth(depth);
    effect.Reset();
}

const bool kSweeping = RegisterStereoBenches<TremoloDsp>(
    "Tremolo", [](TremoloDsp& effect) { Configure(effect, 4.0f, 100.0f); });
// "[FP] Tremolo Ringer": a 400 Hz oscillator.
const bool kRinger = RegisterStereoBenches<TremoloDsp>(
    "TremoloRinger", [](TremoloDsp& effect) { Configure(effect, 400.0f, 100.0f); });

}  // namespace
}  // namespace corvane::bench
