/*
 * Registers the Monotap benchmarks, each on its own effect, which is reset after its delay and mix
 * are set.
 */
#include "bench_support.h"
#include "monotap_dsp.h"

namespace corvane::bench {
namespace {

const bool kRegistered =
    RegisterStereoBenches<monotap::MonotapDsp>("Monotap", [](monotap::MonotapDsp& effect) {
        effect.controls().SetDelay(255.0f);
        effect.controls().SetMix(50.0f);
        effect.Reset();
    });

}  // namespace
}  // namespace corvane::bench
