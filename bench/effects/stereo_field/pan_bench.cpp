/*
 * Registers the Pan benchmarks with pan and volume both moved off zero.
 */
#include "bench_support.h"
#include "pan_dsp.h"

namespace corvane::bench {
namespace {

const bool kRegistered = RegisterStereoBenches<pan::PanDsp>("Pan", [](pan::PanDsp& effect) {
    effect.controls().SetPan(-40.0f);
    effect.controls().SetVolume(-6.0f);
});

}  // namespace
}  // namespace corvane::bench
