/*
 * Registers the SumDiff benchmarks with position, side volume and input swap all set to nonzero
 * values.
 */
#include "bench_support.h"
#include "sumdiff_dsp.h"

namespace corvane::bench {
namespace {

const bool kRegistered =
    RegisterStereoBenches<sumdiff::SumDiffDsp>("SumDiff", [](sumdiff::SumDiffDsp& effect) {
        effect.controls().SetCenterPos(-30.0f);
        effect.controls().SetSideVolume(-6.0f);
        effect.controls().SetInputSwap(1);
    });

}  // namespace
}  // namespace corvane::bench
