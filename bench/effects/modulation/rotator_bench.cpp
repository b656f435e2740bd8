/*
 * Registers the rotator at two oscillator rates with pan and depth held equal, so a difference in
 * time comes from the rate. At 44.1 kHz a buffer spans about 0.9 cycle at 10 Hz and 186 at 2000
 * Hz.
 */
#include "bench_support.h"
#include "rotator_dsp.h"

namespace corvane::bench {
namespace {

using rotator::RotatorDsp;

void Configure(RotatorDsp& effect, float pan, float hz, float depth) {
    effect.controls().SetPan(pan);
    effect.controls().SetLFOFreq(hz);
    effect.controls().SetLFODepth(depth);
}

const bool kSweeping = RegisterStereoBenches<RotatorDsp>(
    "rotator", [](RotatorDsp& effect) { Configure(effect, 0.0f, 10.0f, 100.0f); });
// The page's highest rate: a 2000 Hz oscillator.
const bool kFastest = RegisterStereoBenches<RotatorDsp>(
    "rotatorFastest", [](RotatorDsp& effect) { Configure(effect, 0.0f, 2000.0f, 100.0f); });

}  // namespace
}  // namespace corvane::bench
