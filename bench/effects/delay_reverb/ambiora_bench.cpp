/*
 * Registers the Ambiora benchmarks before main, while the constant is initialised. Each run
 * configures a fresh effect and resets it outside the timed loop.
 */
#include "ambiora_dsp.h"
#include "bench_support.h"

namespace corvane::bench {
namespace {

const bool kAmbiora =
    RegisterStereoBenches<ambiora::AmbioraDsp>("Ambiora", [](ambiora::AmbioraDsp& effect) {
        effect.controls().SetRoomSize(10);
        effect.controls().SetEarlyReflectionSpread(10);
        effect.controls().SetReverbTime(3.36f);
        effect.controls().SetMasterMix(30.0f);
        effect.Reset();
    });

}  // namespace
}  // namespace corvane::bench
