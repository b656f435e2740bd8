/*
 * Registers the Crusher benchmarks. Controls, Prepare at 44.1 kHz and Reset run in that order, all
 * outside the timed loop.
 */
#include "bench_support.h"
#include "crusher_dsp.h"

namespace corvane::bench {
namespace {

const bool kRegistered =
    RegisterStereoBenches<crusher::CrusherDsp>("Crusher", [](crusher::CrusherDsp& effect) {
        effect.controls().SetBitDepth(6.5f);
        effect.controls().SetRate(12800.0f);
        effect.Prepare(44100);
        effect.Reset();
    });

}  // namespace
}  // namespace corvane::bench
