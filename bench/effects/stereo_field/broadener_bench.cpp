/*
 * Registers the Broadener benchmarks; a per-buffer BeginBuffer step, where the effect has one, is
 * timed with Process.
 */
#include "bench_support.h"
#include "broadener_dsp.h"

namespace corvane::bench {
namespace {

const bool kRegistered = RegisterStereoBenches<broadener::BroadenerDsp>(
    "Broadener", [](broadener::BroadenerDsp& effect) {
        effect.controls().SetSLevel(1.5f);
        effect.controls().SetLowCut(300.0f);
    });

}  // namespace
}  // namespace corvane::bench
