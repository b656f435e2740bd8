/*
 * Registers the Balancer benchmarks, which add the silence-after-burst case to the 16-bit and
 * float ones.
 */
#include "balancer_dsp.h"
#include "bench_support.h"

namespace corvane::bench {
namespace {

const bool kRegistered =
    RegisterStereoBenches<balancer::BalancerDsp>("Balancer", [](balancer::BalancerDsp& effect) {
        effect.controls().SetRMinusLGain(80.0f);
        effect.controls().SetRPlusLGain(30.0f);
    });

}  // namespace
}  // namespace corvane::bench
