// Buffers and runs shared by the modulation effects' tests.
#pragma once

#include <vector>

#include "dsp/pcm_frame_loop.h"

namespace corvane::test {

// One float buffer through an effect's Process, at unit levels unless given.
template <class Effect>
void RunFloat(Effect& effect, std::vector<float>& buffer, int channels = 2, double gainL = 1.0,
              double gainR = 1.0) {
    effect.Process(buffer.data(), static_cast<long>(buffer.size() * sizeof(float)),
                   dsp::PcmLayout{channels, 4}, gainL, gainR);
}

// `frames` frames of silence through the effect, for its glides to settle.
template <class Effect>
void Settle(Effect& effect, long frames, int channels = 2) {
    std::vector<float> silence(frames * channels, 0.0f);
    RunFloat(effect, silence, channels);
}

// An interleaved buffer of `frames` frames holding `value` in every sample.
inline std::vector<float> Constant(long frames, float value, int channels = 2) {
    return std::vector<float>(frames * channels, value);
}

}  // namespace corvane::test
