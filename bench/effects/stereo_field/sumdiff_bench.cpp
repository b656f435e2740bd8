#include "bench_support.h"
#include "sumdiff_dsp.h"

namespace corvane::bench {
namespace {

const bool kRegistered =
    RegisterStereoBenches<sumdiff::SumDiffDsp>("SumDiff", [](sumdiff::SumDiffDsp& effect) {
        effect.SetCenterPos(-30.0f);
        effect.SetSideVolume(-6.0f);
        effect.SetInputSwap(1);
    });

}  // namespace
}  // namespace corvane::bench
