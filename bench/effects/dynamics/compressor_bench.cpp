/*
 * Registers the Compressor benchmarks. The controls are set once per run on a new effect, so the
 * cost of setting them stays out of the timing.
 */
#include "bench_support.h"
#include "compressor_dsp.h"

namespace corvane::bench {
namespace {

const bool kRegistered = RegisterStereoBenches<compressor::CompressorDsp>(
    "Compressor", [](compressor::CompressorDsp& effect) {
        auto& controls = effect.controls();
        controls.SetThreshold(-30.0f);
        controls.SetRatio(10.0f);
        controls.SetAttack(10.0f);
        controls.SetRelease(100.0f);
        controls.SetGain(12.0f);
    });

}  // namespace
}  // namespace corvane::bench
