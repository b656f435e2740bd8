/*
 * Registers the Echo benchmarks; delay, mix and feedback are set, then Reset runs, all before
 * timing starts.
 */
#include "bench_support.h"
#include "echo_dsp.h"

namespace corvane::bench {
namespace {

const bool kRegistered = RegisterStereoBenches<echo::EchoDsp>("Echo", [](echo::EchoDsp& effect) {
    effect.controls().SetDelay(372.0f);
    effect.controls().SetMix(50.0f);
    effect.controls().SetFeedback(50.0f);
    effect.Reset();
});

}  // namespace
}  // namespace corvane::bench
