// The limiter's processing: the windowed 512-frame block gain stage with the limiter law. When a
// buffer completes a block with peak p, its envelope jumps to p when p is above it and falls
// with the release coefficient r otherwise; the buffer's gain is V / envelope while the envelope
// is above the ceiling C, else V / C. A peak at the ceiling thus comes out at the volume V and
// every louder peak is held at V: with the stage's 512-frame look-ahead a peak is already scaled
// in the blocks that contain it. The output levels follow at the output; the output lags the
// input by 512 frames.
#pragma once

#include <array>

#include "block_dynamics_effect.h"
#include "dsp/block_gain_law.h"
#include "dsp/construction_rate.h"
#include "dsp/shared_word.h"
#include "time_coefficient.h"

namespace corvane::limiter {

// Written by the setters; the streaming thread reads C and V once per buffer and r at each
// completed block.
class LimiterControls {
  public:
    // C = 10^(dB / 20).
    void SetCeiling(float db) noexcept;
    // V = 10^(dB / 20).
    void SetVolume(float db) noexcept;
    // BlockTimeCoef(ms, rate / 512).
    void SetRelease(float ms) noexcept;
    // Re-derives r from the release time last set.
    void SetSampleRate(int sampleRate) noexcept;

    // Until a setter runs: V = C = 1 and a 10 ms release.
    SharedFloat ceiling{1.0f};
    SharedFloat volume{1.0f};
    dynamics::BlockTimeCoefficient release{10.0f, dsp::kConstructionRate};

  private:
    int sampleRate_ = dsp::kConstructionRate;
};

// The gain law: C and V as the buffer started, r read at each completion. The limiting state it
// publishes is 1 while envelope B was above the ceiling, else 0.
class LimiterLaw {
  public:
    LimiterLaw(const LimiterControls& controls, dynamics::BlockMeterValues& published) noexcept
        : controls_(controls),
          published_(published),
          ceiling_(controls.ceiling.Load()),
          volume_(controls.volume.Load()) {}

    float operator()(dsp::BlockBuffer buffer, float peak, double& envelope) const noexcept;
    // No make-up gain: a factor of exactly 1.
    float makeUp() const noexcept { return 1.0f; }

  private:
    const LimiterControls& controls_;
    dynamics::BlockMeterValues& published_;
    const float ceiling_;
    const float volume_;
};

class LimiterDsp : public dynamics::BlockDynamicsEffect<LimiterControls, LimiterLaw> {
  public:
    // The value setters of the rows, in row order (Ceiling, Volume, Release).
    static constexpr std::array<void (LimiterControls::*)(float) noexcept, 3> kRowSetters = {
        &LimiterControls::SetCeiling, &LimiterControls::SetVolume, &LimiterControls::SetRelease};

    // The meters' bar positions: 0..40 on the page, -40..0 dB.
    int InputLevel() const noexcept;
    int Attenuation() const noexcept;
};

}  // namespace corvane::limiter
