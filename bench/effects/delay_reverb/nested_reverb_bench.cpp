/*
 * Registers two reverbs with identical settings, so that their timings can be compared directly.
 * The shared template works for a class whose controls offer these four setters and which has
 * Reset.
 */
#include "bench_support.h"
#include "bigspace_dsp.h"
#include "smallspace_dsp.h"

namespace corvane::bench {
namespace {

template <class Dsp>
bool RegisterReverb(const char* name) {
    return RegisterStereoBenches<Dsp>(name, [](Dsp& effect) {
        effect.controls().SetDiffusion(100.0f);
        effect.controls().SetBrightness(80.0f);
        effect.controls().SetFeedback(70.0f);
        effect.controls().SetMix(60.0f);
        effect.Reset();
    });
}

const bool kHall = RegisterReverb<bigspace::BigspaceDsp>("Bigspace");
const bool kRoom = RegisterReverb<smallspace::SmallspaceDsp>("Smallspace");

}  // namespace
}  // namespace corvane::bench
