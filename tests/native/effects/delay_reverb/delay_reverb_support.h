// What the delay and reverb tests share: impulses, and each plug-in's block applied through its
// controls as the filter's setters apply it (one buffer's run is test_support.h's RunBuffer).
#pragma once

#include <cstdint>
#include <vector>

#include "echo_block.h"
#include "echo_dsp.h"
#include "monotap_block.h"
#include "monotap_dsp.h"
#include "nested_reverb_block.h"
#include "nested_reverb_dsp.h"
#include "taps_block.h"
#include "taps_dsp.h"
#include "test_support.h"

namespace corvane::test {

// `samples` zeros with `height` at sample `at` (and at the next one in stereo).
inline std::vector<float> Impulse(long samples, int channels, float height = 0.5f, long at = 0) {
    std::vector<float> out(samples, 0.0f);
    for (int c = 0; c < channels; ++c) out[at * channels + c] = height;
    return out;
}

// The index of the first sample from `from` on whose magnitude exceeds `threshold`, or -1.
inline long FirstAbove(const std::vector<float>& x, float threshold, long from = 0) {
    for (long i = from; i < static_cast<long>(x.size()); ++i) {
        if (x[i] > threshold || x[i] < -threshold) return i;
    }
    return -1;
}

inline void Apply(echo::EchoDsp& effect, const EchoBlock& block) {
    effect.controls().SetDelay(block.delay.value);
    effect.controls().SetMix(block.mix.value);
    effect.controls().SetFeedback(block.feedback.value);
}

inline void Apply(monotap::MonotapDsp& effect, const MonotapBlock& block) {
    effect.controls().SetDelay(block.delay.value);
    effect.controls().SetMix(block.mix.value);
}

inline void Apply(nested_reverb::NestedReverbDsp& effect, const NestedReverbBlock& block) {
    effect.controls().SetDiffusion(block.diffusion.value);
    effect.controls().SetBrightness(block.brightness.value);
    effect.controls().SetFeedback(block.feedback.value);
    effect.controls().SetMix(block.mix.value);
}

// In the order presets and loads run the setters: the delays and attenuations, then Mix.
inline void Apply(taps::TapsDsp& effect, const TapsBlock& block) {
    effect.controls().SetDelay(0, block.delay1.value);
    effect.controls().SetDelay(1, block.delay2.value);
    effect.controls().SetAttenuation(0, block.attDel1.value);
    effect.controls().SetAttenuation(1, block.attDel2.value);
    effect.controls().SetAttenuation(2, block.attDel3.value);
    effect.controls().SetMix(block.mix.value);
}

}  // namespace corvane::test
