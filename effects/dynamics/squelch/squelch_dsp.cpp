#include "squelch_dsp.h"

#include <cmath>

#include "block_dynamics_effect.h"
#include "dsp/walk_buffer.h"
#include "dynamics_meters.h"

namespace corvane::squelch {
namespace {

constexpr float kOffsetGain = 1e-25f;
constexpr float kMeterNew = 0.001f;
constexpr float kMeterOld = 0.999f;

// A decaying value below the frame loop's flush level is taken as 0: the meter's mean square in
// silence and the closing gain with a long release would otherwise sink into the subnormal
// floats and stay there (each step rounds back to the same subnormal), slowing every frame.
constexpr float kFlushBelow = dsp::kFloatFlushBelow;

float Flushed(float decaying) noexcept { return decaying < kFlushBelow ? 0.0f : decaying; }

// The detector's square, 0 where it would fall below the flush level anyway: silence carries
// the 1e-25 input offset, whose square underflows, and an underflowing multiply is slow.
constexpr float kSmallestSquared = 1e-15f;

float Square(float d) noexcept { return d > kSmallestSquared ? d * d : 0.0f; }

// x x factor, or 0 where that product is below the flush level, which the frame loop writes as
// 0 anyway: with the gate shut on digital silence (x the 1e-25 offset) the product underflows.
float Scaled(float x, float factor) noexcept {
    constexpr float kSmallFactor = 1e-8f;
    if (factor < kSmallFactor && std::fabs(x) < kFlushBelow / factor) return 0.0f;
    return x * factor;
}

// The hold time in frames: rate x 0.05, the product in float (44100 Hz gives 2205).
int HoldFrames(int sampleRate) noexcept {
    return static_cast<int>(static_cast<float>(sampleRate) * 0.05f);
}

class SquelchKernel {
  public:
    SquelchKernel(const SquelchState& state, const SquelchControls& controls) noexcept
        : s_(state),
          controls_(controls),
          hold_(static_cast<float>(HoldFrames(controls.sampleRate.Load()))) {}

    float Mono(float x) noexcept { return Scaled(x, Gain(std::fabs(x))); }

    void Stereo(float& left, float& right) noexcept {
        const float factor = Gain(std::fabs((left + right) * 0.5f));
        left = Scaled(left, factor);
        right = Scaled(right, factor);
    }

    const SquelchState& state() const noexcept { return s_; }

  private:
    // One frame of the meter, the glide and the state machine; the factor for the frame.
    float Gain(float d) noexcept {
        s_.meanSquare = Flushed(kMeterNew * Square(d) + kMeterOld * s_.meanSquare);
        if (s_.smoother.Step()) Glide();
        float g;
        if (s_.gate == kOpen) {
            g = s_.openGain = dsp::OnePoleStep(s_.openGain, 1.0f, s_.attack);
            if (d > s_.threshold) {
                s_.holdCounter = 0.0f;
            } else {
                if (s_.holdCounter > hold_) {
                    s_.gate = kClosing;
                    s_.closingGain = s_.openGain;
                }
                s_.holdCounter += 1.0f;
            }
        } else {
            g = s_.closingGain = Flushed(s_.closingGain * (1.0f - s_.release));
            if (d > s_.threshold) {
                s_.gate = kOpen;
                s_.openGain = s_.closingGain;
                s_.holdCounter = 0.0f;
            }
        }
        return g + kOffsetGain;
    }

    // A non-finite threshold target (a NaN or infinite Threshold from a stream) holds the
    // working value where it stands, so that one bad value cannot shut the gate for good.
    void Glide() noexcept {
        const auto& smoother = s_.smoother;
        s_.threshold = smoother.GlideFinite(s_.threshold, controls_.thresholdTarget.Load());
        s_.attack = smoother.Glide(s_.attack, controls_.attackTarget.Load());
        s_.release = smoother.Glide(s_.release, controls_.releaseTarget.Load());
    }

    SquelchState s_;
    const SquelchControls& controls_;
    const float hold_;
};

}  // namespace

void SquelchControls::SetThreshold(float db) noexcept {
    thresholdTarget.Store(dynamics::FromDecibels(db));
}

void SquelchControls::SetAttack(float ms) noexcept { attackTarget.Set(ms, sampleRate.Load()); }

void SquelchControls::SetRelease(float ms) noexcept { releaseTarget.Set(ms, sampleRate.Load()); }

void SquelchControls::SetSampleRate(int rate) noexcept {
    sampleRate.Store(rate);
    attackTarget.FollowRate(rate);
    releaseTarget.FollowRate(rate);
}

SquelchDsp::SquelchDsp() noexcept {
    state_.threshold = controls_.thresholdTarget.Load();
    state_.attack = controls_.attackTarget.Load();
    state_.release = controls_.releaseTarget.Load();
    Reset();
}

void SquelchDsp::Reset() noexcept {
    state_.openGain = 1.0f;
    state_.closingGain = 0.0f;
    state_.gate = kOpen;
    state_.holdCounter = 0.0f;
    state_.meanSquare = 0.0f;
    state_.smoother.countdown = 0;
    Publish();
}

void SquelchDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                         double gainR) noexcept {
    dsp::WalkBuffer(state_, SquelchKernel(state_, controls_), data, length, layout, gainL, gainR,
                    {dsp::LevelPlacement::kAtOutput});
    Publish();
}

int SquelchDsp::InputLevel() const noexcept {
    return dynamics::GateInputReading(published_.meanSquare.Load());
}

void SquelchDsp::Publish() noexcept {
    published_.meanSquare.Store(state_.meanSquare);
    published_.gateState.Store(state_.gate);
}

}  // namespace corvane::squelch
