#include "bench_support.h"
#include "phaser_dsp.h"

namespace corvane::bench {
namespace {

using phaser::PhaserDsp;

// In the order a preset applies them.
void Configure(PhaserDsp& effect, float lfoRate, float depth, float feedback, float baseHz) {
    effect.controls().SetLFORate(lfoRate);
    effect.controls().SetDepth(depth);
    effect.controls().SetFeedback(feedback);
    effect.controls().SetBaseFreq(baseHz);
    effect.Reset();
}

const bool kSweeping = RegisterStereoBenches<PhaserDsp>(
    "Phaser", [](PhaserDsp& effect) { Configure(effect, 8.0f, 5.0f, 95.0f, 222.0f); });
// "[FP] Phaser Ringer": the sweep at audio rate.
const bool kRinger = RegisterStereoBenches<PhaserDsp>(
    "PhaserRinger", [](PhaserDsp& effect) { Configure(effect, 2000.0f, 10.0f, 86.0f, 4.0f); });

}  // namespace
}  // namespace corvane::bench
