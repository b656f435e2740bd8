/*
 * Turns parameter values into the targets the streaming side reads, recomputing those that depend
 * on the sample rate when Prepare changes it. Brightness feeds the line gains through
 * dampingCoefficient_, so DeriveBrightness has to run before DeriveLineGains. Room and spread
 * travel separately, as one request word.
 */
#include "ambiora_controls.h"

#include <algorithm>
#include <cmath>

namespace corvane::ambiora {

AmbioraControls::AmbioraControls() noexcept {
    SetDiffusion(100.0f);
    DeriveBrightness();
    DeriveLineGains();
    SetEarlyLate(50.0f);
    SetMasterMix(50.0f);
    roomRequest.Store(RoomRequest::Of(serial_, room_, spreadInUse_).word);
}

void AmbioraControls::SetPreDelay(float ms) noexcept {
    preDelayMs_ = ms;
    preDelaySet_ = true;
    DerivePreDelay();
}

void AmbioraControls::SetDiffusion(float percent) noexcept {
    float x = static_cast<float>(percent * 0.01 + 1e-25);
    x = std::clamp(x, 0.0f, 1.0f);  // a NaN stays NaN, and its targets hold where they glide
    const bool outerHalf = x < 0.5f;
    // At 25 % A is 0.325 and B almost 0; at 75 % A is 0.65 and B 0.325.
    diffusionTargetA.Store(static_cast<float>((outerHalf ? 2.0f * x : 1.0f) * 0.65f));
    diffusionTargetB.Store(
        static_cast<float>((outerHalf ? 1e-25f : 2.0f * x - 1.0f + 1e-25f) * 0.65f));
}

void AmbioraControls::SetBrightness(float hz) noexcept {
    brightnessHz_ = hz;
    DeriveBrightness();
    DeriveLineGains();
}

void AmbioraControls::SetReverbTime(float seconds) noexcept {
    reverbTime_ = seconds;
    DeriveLineGains();
}

void AmbioraControls::SetEarlyLate(float percent) noexcept {
    earlyLateTarget.Store(static_cast<float>(percent * 0.01 + 1e-25));
}

void AmbioraControls::SetMasterMix(float percent) noexcept {
    mixTarget.Store(static_cast<float>(percent * 0.01 + 1e-25));
}

void AmbioraControls::SetRoomSize(std::int32_t size) noexcept {
    roomSize_ = size;
    room_ = std::clamp(size, 1, kRoomCount);
    // An Auto spread follows the room, so it is renewed before the request is packed.
    if (spread_ < 1) spreadInUse_ = room_;
    DeriveLineGains();
    RequestLayout();
}

void AmbioraControls::SetEarlyReflectionSpread(std::int32_t spread) noexcept {
    spread_ = spread;
    spreadInUse_ = spread < 1 ? room_ : std::min(spread, kSpreadCount);
    RequestLayout();
}

void AmbioraControls::Prepare(int sampleRate) noexcept {
    rate_ = sampleRate;
    layoutRate.Store(sampleRate);
    // Until SetPreDelay has run, the initial 1000 frames stay at any rate.
    if (preDelaySet_) DerivePreDelay();
    DeriveBrightness();
    DeriveLineGains();
}

void AmbioraControls::DerivePreDelay() noexcept {
    // A fraction of the ring, limited before the conversion to int: 25 ms at 44100 gives 0.02297,
    // or 1102 frames. A fraction of 1 would index one past the end, hence the final min.
    double fraction = rate_ * (1.0 / 96000.0) * (preDelayMs_ * 0.002);
    if (fraction > 1.0) fraction = 1.0;
    if (!(fraction >= 0.0)) fraction = 0.0;
    preDelayFrames.Store(
        std::min(static_cast<int>(fraction * kPreDelayRingFloats), kPreDelayRingFloats - 1));
}

void AmbioraControls::DeriveBrightness() noexcept {
    // Below 500 Hz (or NaN) the damping would vanish or turn negative; above half the rate the
    // low-pass would fold back and, above the rate, diverge.
    const float lowest = static_cast<float>(500.0 / rate_);
    float q = brightnessHz_ / static_cast<float>(rate_);
    if (!(q >= lowest)) q = lowest;
    lowPassCoefficient.Store(static_cast<float>(std::sin(3.1415927f * std::min(q, 0.5f))));
    dampingCoefficient_ = static_cast<float>(1.0 - std::exp(-6.2831855f * q));
    dampingTarget.Store(1.0f - dampingCoefficient_);
}

void AmbioraControls::DeriveLineGains() noexcept {
    const auto& lengths = kRoomTable[room_ - 1];
    const bool decays = reverbTime_ > 0.0f;
    // At 1.5 s and 44100 the 60 dB span is 79380 frames, so a line of 7938 frames gets a gain of
    // about 0.5.
    const float e = static_cast<float>(-3.0 / (reverbTime_ * 1.2 * rate_));
    for (int k = 0; k < kLineCount; ++k) {
        const double gain = decays ? std::pow(10.0, lengths[k] * double(e)) : 0.0;
        // The damping filter's gain at DC is 1 / c, which the factor c cancels; 0.5 cancels the
        // doubling in FeedBack.
        lineGainTarget[k].Store(static_cast<float>(gain * dampingCoefficient_ * 0.5));
    }
}

void AmbioraControls::RequestLayout() noexcept {
    // The raised serial makes the word differ even when room and spread repeat.
    roomRequest.Store(RoomRequest::Of(++serial_, room_, spreadInUse_).word);
}

}  // namespace corvane::ambiora
