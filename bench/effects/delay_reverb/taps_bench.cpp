/*
 * Registers the Taps benchmarks. Only some indexed delays and attenuations are set; whatever is
 * not named here stays as the constructor leaves it.
 */
#include "bench_support.h"
#include "taps_dsp.h"

namespace corvane::bench {
namespace {

const bool kRegistered = RegisterStereoBenches<taps::TapsDsp>("Taps", [](taps::TapsDsp& effect) {
    effect.controls().SetDelay(0, 120.0f);
    effect.controls().SetDelay(1, 610.0f);
    effect.controls().SetAttenuation(1, 3.0f);
    effect.controls().SetAttenuation(2, 6.0f);
    effect.controls().SetMix(50.0f);
    effect.Reset();
});

}  // namespace
}  // namespace corvane::bench
