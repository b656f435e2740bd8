/*
 * Registers the Widener benchmarks; Reset comes after the three controls, and the whole setup
 * precedes the timed loop.
 */
#include "bench_support.h"
#include "widener_dsp.h"

namespace corvane::bench {
namespace {

const bool kRegistered =
    RegisterStereoBenches<widener::WidenerDsp>("Widener", [](widener::WidenerDsp& effect) {
        effect.controls().SetDepth(80.0f);
        effect.controls().SetDelay(12.0f);
        effect.controls().SetLowCut(400.0f);
        effect.Reset();
    });

}  // namespace
}  // namespace corvane::bench
