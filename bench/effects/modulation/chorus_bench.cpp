/*
 * Registers the chorus at a slow and at an audio-rate sweep, to show whether the rate changes the
 * cost.
 */
#include "bench_support.h"
#include "chorus_dsp.h"

namespace corvane::bench {
namespace {

using chorus::ChorusDsp;

void Configure(ChorusDsp& effect, float hz, float depth, float delayMs, float contour) {
    effect.controls().SetFrequency(hz);
    effect.controls().SetDepth(depth);
    effect.controls().SetDelay(delayMs);
    effect.controls().SetMix(50.0f);
    effect.controls().SetContour(contour);
    effect.Reset();
}

// At 44.1 kHz a 4096-frame buffer holds about 0.09 of a 1 Hz cycle, but about 37 cycles at 400 Hz.
const bool kSweeping = RegisterStereoBenches<ChorusDsp>(
    "Chorus", [](ChorusDsp& effect) { Configure(effect, 1.0f, 750.0f, 30.0f, 7000.0f); });
// "[FP] Chorus Ringer": a 400 Hz sweep.
const bool kRinger = RegisterStereoBenches<ChorusDsp>(
    "ChorusRinger", [](ChorusDsp& effect) { Configure(effect, 400.0f, 600.0f, 4.0f, 5000.0f); });

}  // namespace
}  // namespace corvane::bench
