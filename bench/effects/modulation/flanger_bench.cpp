/*
 * Registers the flanger at a very slow and at an audio-rate sweep; feedback and mix differ between
 * the two as well.
 */
#include "bench_support.h"
#include "flanger_dsp.h"

namespace corvane::bench {
namespace {

using flanger::FlangerDsp;

void Configure(FlangerDsp& effect, float hz, float depth, float feedback, float mix) {
    effect.controls().SetFrequency(hz);
    effect.controls().SetDepth(depth);
    effect.controls().SetFeedback(feedback);
    effect.controls().SetMix(mix);
    effect.Reset();
}

// At 44.1 kHz a 4096-frame buffer covers about 0.03 of a 0.3 Hz cycle, against about 93 cycles at
// 1000 Hz.
const bool kSweeping = RegisterStereoBenches<FlangerDsp>(
    "Flanger", [](FlangerDsp& effect) { Configure(effect, 0.3f, 1024.0f, 30.0f, 50.0f); });
// "[FP] Flanger Ringer": a 1000 Hz sweep.
const bool kRinger = RegisterStereoBenches<FlangerDsp>(
    "FlangerRinger", [](FlangerDsp& effect) { Configure(effect, 1000.0f, 921.0f, 75.0f, 100.0f); });

}  // namespace
}  // namespace corvane::bench
