#include "bench_support.h"
#include "glisten_dsp.h"

namespace corvane::bench {
namespace {

// Curve A (the DC blocker running too) at each quality.
template <std::int32_t kQuality>
void OddAndEven(glisten::GlistenDsp& dsp) {
    dsp.controls().SetHarmonicType(1);
    dsp.controls().SetQualityLevel(kQuality);
    dsp.Reset();
}

const bool kRegistered =
    RegisterStereoBenches<glisten::GlistenDsp>("Glisten/Good", OddAndEven<1>) &&
    RegisterStereoBenches<glisten::GlistenDsp>("Glisten/Better", OddAndEven<2>) &&
    RegisterStereoBenches<glisten::GlistenDsp>("Glisten/Best", OddAndEven<3>);

}  // namespace
}  // namespace corvane::bench
