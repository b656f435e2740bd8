// The compressor's processing: the windowed 512-frame block gain stage with the compressor law.
// When a buffer completes a block with peak p, its envelope follows p with the attack
// coefficient a when p is above it and with the release coefficient r otherwise; above the
// threshold the buffer's gain is (envelope / threshold)^(1/Ratio - 1), so that level above the
// threshold grows by 1/Ratio; at or below it the gain is 1. The make-up gain follows the stage,
// the output levels follow at the output. The output lags the input by 512 frames.
#pragma once

#include <array>

#include "block_dynamics_effect.h"
#include "dsp/block_gain_law.h"
#include "dsp/construction_rate.h"
#include "dsp/shared_word.h"
#include "time_coefficient.h"

namespace corvane::compressor {

// Written by the setters; the streaming thread reads the threshold, inverse ratio and make-up
// once per buffer and the coefficients at each completed block.
class CompressorControls {
  public:
    // 10^(dB / 20).
    void SetThreshold(float db) noexcept;
    // 1 / Ratio, with Ratio taken as at least 1 (NaN as 1): a ratio of 0 or below 1 from a
    // stream would give infinite or overflowing gains.
    void SetRatio(float ratio) noexcept;
    // BlockTimeCoef(ms, rate / 512).
    void SetAttack(float ms) noexcept;
    void SetRelease(float ms) noexcept;
    // The make-up gain 10^(dB / 20).
    void SetGain(float db) noexcept;
    // Re-derives the coefficients from the times last set.
    void SetSampleRate(int sampleRate) noexcept;

    // Until a setter runs: threshold 0 dB, ratio 1:1, make-up 0 dB, 10 ms attack and release
    // at 44100 Hz.
    SharedFloat threshold{1.0f};
    SharedFloat inverseRatio{1.0f};
    SharedFloat makeUp{1.0f};
    dynamics::BlockTimeCoefficient attack{10.0f, dsp::kConstructionRate};
    dynamics::BlockTimeCoefficient release{10.0f, dsp::kConstructionRate};

  private:
    int sampleRate_ = dsp::kConstructionRate;
};

// The gain law: the threshold, inverse ratio and make-up as the buffer started, the coefficients
// read at each completion. The compression state it publishes is 2 while envelope B was above
// the threshold, else 0.
class CompressorLaw {
  public:
    CompressorLaw(const CompressorControls& controls,
                  dynamics::BlockMeterValues& published) noexcept
        : controls_(controls),
          published_(published),
          threshold_(controls.threshold.Load()),
          inverseRatio_(controls.inverseRatio.Load()),
          makeUp_(controls.makeUp.Load()) {}

    float operator()(dsp::BlockBuffer buffer, float peak, double& envelope) const noexcept;
    float makeUp() const noexcept { return makeUp_; }

  private:
    const CompressorControls& controls_;
    dynamics::BlockMeterValues& published_;
    const float threshold_;
    const double inverseRatio_;
    const float makeUp_;
};

class CompressorDsp : public dynamics::BlockDynamicsEffect<CompressorControls, CompressorLaw> {
  public:
    // The value setters of the rows, in row order (Ratio, Threshold, Attack, Release, Gain).
    static constexpr std::array<void (CompressorControls::*)(float) noexcept, 5> kRowSetters = {
        &CompressorControls::SetRatio, &CompressorControls::SetThreshold,
        &CompressorControls::SetAttack, &CompressorControls::SetRelease,
        &CompressorControls::SetGain};

    // 20 log10(envelope B) + 40 and 20 log10(gain B) + 40.
    float InputLevel() const noexcept;
    float Attenuation() const noexcept;
};

}  // namespace corvane::compressor
