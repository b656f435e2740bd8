/*
 * Each completed block's peak moves the envelope, and the envelope against the threshold gives
 * that block's gain. The setters turn decibels, ratio and milliseconds into the linear values the
 * law works with. The two meter getters read only what the law last published.
 */
#include "compressor_dsp.h"

#include <cmath>

#include "dynamics_meters.h"

namespace corvane::compressor {

float CompressorLaw::operator()(dsp::BlockBuffer buffer, float peak,
                                double& envelope) const noexcept {
    const double p = peak;
    // Chosen against the envelope before it moves, so this has to come ahead of the step.
    const double c = p > envelope ? controls_.attack.Load() : controls_.release.Load();
    envelope = dsp::OnePoleStep(envelope, p, c);
    const bool above = envelope > threshold_;
    // With threshold 0.1, inverse ratio 0.25 and envelope 0.4, the gain is 4^-0.75 = 0.354. The
    // level comes out at 0.141, so 12 dB over the threshold becomes 3 dB.
    const float gain =
        above ? static_cast<float>(std::pow(envelope / threshold_, inverseRatio_ - 1.0)) : 1.0f;
    if (buffer == dsp::BlockBuffer::kB) published_.Publish(envelope, gain, above ? 2 : 0);
    return gain;
}

void CompressorControls::SetThreshold(float db) noexcept {
    threshold.Store(dynamics::FromDecibels(db));
}

void CompressorControls::SetRatio(float ratio) noexcept {
    inverseRatio.Store(ratio >= 1.0f ? 1.0f / ratio : 1.0f);
}

void CompressorControls::SetAttack(float ms) noexcept { attack.Set(ms, sampleRate_); }

void CompressorControls::SetRelease(float ms) noexcept { release.Set(ms, sampleRate_); }

void CompressorControls::SetGain(float db) noexcept { makeUp.Store(dynamics::FromDecibels(db)); }

void CompressorControls::SetSampleRate(int sampleRate) noexcept {
    // Kept so that a later SetAttack or SetRelease derives its coefficient at the stream's rate.
    sampleRate_ = sampleRate;
    attack.FollowRate(sampleRate);
    release.FollowRate(sampleRate);
}

float CompressorDsp::InputLevel() const noexcept {
    return dynamics::DecibelsAbove40(published().envelopeB.Load());
}

float CompressorDsp::Attenuation() const noexcept {
    return dynamics::DecibelsAbove40(published().gainB.Load());
}

}  // namespace corvane::compressor
