/*
 * Registers the Limiter benchmarks. There is no Reset here: each run starts from a newly
 * constructed effect's state.
 */
#include "bench_support.h"
#include "limiter_dsp.h"

namespace corvane::bench {
namespace {

const bool kRegistered =
    RegisterStereoBenches<limiter::LimiterDsp>("Limiter", [](limiter::LimiterDsp& effect) {
        effect.controls().SetCeiling(-12.0f);
        effect.controls().SetVolume(-0.1f);
        effect.controls().SetRelease(10.0f);
    });

}  // namespace
}  // namespace corvane::bench
