#include "bench_support.h"
#include "valvewarm_dsp.h"

namespace corvane::bench {
namespace {

// "Tube Type1" (curve, soft clip and DC blocker all running) at each quality.
template <std::int32_t kQuality>
void TubeType1(valvewarm::ValvewarmDsp& dsp) {
    dsp.controls().SetSaturationType(1);
    dsp.controls().SetQualityLevel(kQuality);
    dsp.Reset();
}

const bool kRegistered =
    RegisterStereoBenches<valvewarm::ValvewarmDsp>("Valvewarm/Good", TubeType1<1>) &&
    RegisterStereoBenches<valvewarm::ValvewarmDsp>("Valvewarm/Better", TubeType1<2>) &&
    RegisterStereoBenches<valvewarm::ValvewarmDsp>("Valvewarm/Best", TubeType1<3>);

}  // namespace
}  // namespace corvane::bench
