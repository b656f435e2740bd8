/*
 * The law turns each completed block's peak into an envelope and a gain, and publishes buffer B's
 * results for the meters. The setters supply its linear ceiling and volume and its release
 * coefficient.
 */
#include "limiter_dsp.h"

#include <cmath>

#include "dynamics_meters.h"

namespace corvane::limiter {

float LimiterLaw::operator()(dsp::BlockBuffer buffer, float peak, double& envelope) const noexcept {
    const double p = peak;
    // There is no attack coefficient: a louder peak replaces the envelope at once, and only the
    // fall is smoothed.
    envelope = p > envelope ? p : dsp::OnePoleStep(envelope, p, controls_.release.Load());
    const bool limiting = ceiling_ < envelope;
    // With ceiling 0.5 and volume 1, an envelope of 0.8 gives gain 1.25 and brings the peak to 1;
    // below the ceiling the gain stays at 2. The two branches meet at the ceiling, so the gain
    // does not jump there.
    const float gain = limiting ? static_cast<float>(volume_ / envelope) : volume_ / ceiling_;
    if (buffer == dsp::BlockBuffer::kB) published_.Publish(envelope, gain, limiting ? 1 : 0);
    return gain;
}

void LimiterControls::SetCeiling(float db) noexcept { ceiling.Store(dynamics::FromDecibels(db)); }

void LimiterControls::SetVolume(float db) noexcept { volume.Store(dynamics::FromDecibels(db)); }

void LimiterControls::SetRelease(float ms) noexcept { release.Set(ms, sampleRate_); }

void LimiterControls::SetSampleRate(int sampleRate) noexcept {
    // Kept for the next SetRelease, which has no rate argument.
    sampleRate_ = sampleRate;
    release.FollowRate(sampleRate);
}

int LimiterDsp::InputLevel() const noexcept {
    return dynamics::LimiterInputReading(published().envelopeB.Load());
}

int LimiterDsp::Attenuation() const noexcept {
    return dynamics::LimiterAttenuationReading(controls().ceiling.Load(), published().gainB.Load(),
                                               controls().volume.Load());
}

}  // namespace corvane::limiter
