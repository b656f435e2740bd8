// The exciter's form of the 512-frame block gain stage, one per channel: each block of the high
// band is multiplied by 1 / max(envelope, t) before the waveshaper and, through Unnormalise,
// divided by the same window-weighted gains after it, so the shaper sees the band normalised
// while its level comes back. The envelope takes a block's peak at once and releases toward it
// with c = 1 - exp(-2.2 / (fs x 0.1 / 512)), a 100 ms 10-90 % fall at the block rate (about
// 0.2254 at 44.1 kHz). LowDelay holds the channel's low band back by the stage's 512 frames.
#pragma once

#include <cmath>
#include <numbers>

#include "dsp/block_dynamics512.h"
#include "dsp/fixed_delay_line.h"

namespace corvane::glisten {

// The gain law: gain = 1/t while the envelope is at or below t, else 1 / envelope.
struct NormaliserLaw {
    float releaseCoef;
    float releaseKeep;
    float threshold;

    float operator()(dsp::BlockBuffer, float peak, float& envelope) const noexcept {
        envelope = peak > envelope ? peak : releaseCoef * peak + releaseKeep * envelope;
        const float inverse = 1.0f / threshold;
        return envelope <= threshold ? inverse : inverse * threshold / envelope;
    }
};

inline float NormaliserRelease(float sampleRate) noexcept {
    return static_cast<float>(1.0 - std::exp(-2.2 / (sampleRate * 100.0 * 0.001 / 512.0)));
}

class BlockNormaliser {
  public:
    BlockNormaliser() noexcept : stage_(std::numbers::pi) {}

    // The stage restarted (buffers, positions, peaks, envelopes, gains 1) and LowDelay cleared.
    void Reset() noexcept {
        stage_.Reset();
        lowDelay.Clear();
    }

    float Step(float h, const NormaliserLaw& law) noexcept { return stage_.Mono(h, law); }

    // s over the window-weighted gains, with the positions and gains as the last Step left them.
    float Unnormalise(float s) const noexcept {
        const auto& w = stage_.window();
        const int a = stage_.position(dsp::BlockBuffer::kA);
        const int b = stage_.position(dsp::BlockBuffer::kB);
        return s / (w[a] * stage_.gain(dsp::BlockBuffer::kA) +
                    w[b] * stage_.gain(dsp::BlockBuffer::kB));
    }

    bool EnvelopesFinite() const noexcept {
        return std::isfinite(stage_.envelope(dsp::BlockBuffer::kA)) &&
               std::isfinite(stage_.envelope(dsp::BlockBuffer::kB));
    }

    dsp::FixedDelayLine<dsp::kBlockFrames> lowDelay;

  private:
    dsp::BlockDynamics512<float> stage_;
};

}  // namespace corvane::glisten
